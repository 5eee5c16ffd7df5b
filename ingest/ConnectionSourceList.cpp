/*
 * Keeps the sources in the order they were added and looks them up by a linear scan, so of two
 * with the same key the first added wins.
 */
#include "ingest/ConnectionSourceList.h"

void ConnectionSourceList::Add(std::unique_ptr<ConnectionSource> source) { sources_.push_back(std::move(source)); }

ConnectionSource& ConnectionSourceList::Find(std::string_view key) const {
  ConnectionSource* source = FindExactly(key);
  return source ? *source : Default();
}

ConnectionSource* ConnectionSourceList::FindExactly(std::string_view key) const {
  for (const auto& source : sources_)
    if (key == source->Key()) return source.get();
  return nullptr;
}

std::string ConnectionSourceList::KeyList() const {
  std::string keys;
  // The separator goes in only once keys holds text.
  for (const auto& source : sources_) keys += (keys.empty() ? "" : ", ") + std::string(source->Key());
  return keys;
}
