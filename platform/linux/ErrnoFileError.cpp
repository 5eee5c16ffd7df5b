/*
 * Sorts errno values into the few errors that callers tell apart; a value without a case here,
 * such as EIO, becomes Other.
 */
#include "platform/linux/ErrnoFileError.h"

#include <cerrno>

FileError FileErrorFromErrno(int e) {
  switch (e) {
    case 0: return FileError::None;
    case ENOENT:
    case ENOTDIR: return FileError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return FileError::AccessDenied;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return FileError::NoSpace;
    case EEXIST: return FileError::Exists;
    default: return FileError::Other;
  }
}
