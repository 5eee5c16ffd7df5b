#pragma once
// What a power cut in the middle of a replacement leaves behind goes at the next start.
#include <string>

#include "platform/FileSystem.h"

// Removes the temporaries of the files the program replaces whole (the import
// journals, system.reg, the settings file), each under the lock its writers hold;
// a file whose lock another running copy holds keeps them till a later start.
void RemoveLeftTemporaries(FileSystem& fs, const std::string& dataDirectory, const std::string& settingsFile);
