/*
 * Compresses a string in memory with a single call of zlib's deflate.
 */
#include "support/Gzip.h"

#include <zlib.h>

std::string Gzip(const std::string& text) {
  // One call with Z_FINISH needs room for the whole result; the extra bytes cover the gzip header
  // and trailer, which are larger than zlib's own.
  std::string out(compressBound(static_cast<uLong>(text.size())) + 64, '\0');
  z_stream z{};
  // Adding 16 to the window bits makes zlib write the gzip format instead of its own.
  deflateInit2(&z, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}
