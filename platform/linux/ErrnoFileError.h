#pragma once
// What an errno value means to the program's file operations.
#include "platform/FileSystem.h"

FileError FileErrorFromErrno(int e);
