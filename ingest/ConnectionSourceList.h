#pragma once
// The sources of connections the program offers, in the order Options lists them
// and the first start looks for them. The first is the default: the one a key no
// source has stands for, as before there was a choice.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ingest/ConnectionSource.h"

class ConnectionSourceList {
 public:
  void Add(std::unique_ptr<ConnectionSource> source);

  // The source with this key; the default for any other key. The list is not empty.
  ConnectionSource& Find(std::string_view key) const;
  // The source with exactly this key; nullptr when there is none.
  ConnectionSource* FindExactly(std::string_view key) const;
  ConnectionSource& Default() const { return *sources_.front(); }
  // The keys in list order, separated by ", ".
  std::string KeyList() const;

  auto begin() const { return sources_.begin(); }
  auto end() const { return sources_.end(); }
  std::size_t Size() const { return sources_.size(); }

 private:
  std::vector<std::unique_ptr<ConnectionSource>> sources_;
};
