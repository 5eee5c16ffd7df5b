#pragma once
// The names in a folder, for the callers that look for files by their name.
#include <string>
#include <vector>

// Without "." and ".."; none when the folder cannot be read.
std::vector<std::string> FolderNames(const std::string& folder);
