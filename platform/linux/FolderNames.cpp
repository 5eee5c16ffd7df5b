/*
 * Collects a folder's entry names in the order readdir gives them, unsorted, with subfolders and
 * hidden files among them.
 */
#include "platform/linux/FolderNames.h"

#include <dirent.h>

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}
