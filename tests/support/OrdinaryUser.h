#pragma once
// A user for whom file modes count. Root is none, so when the tests run as root
// they act as "nobody", and the folder is handed over to that user first.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

class OrdinaryUser {
 public:
  explicit OrdinaryUser(const std::string& folder);

  // Why no such user can act here; empty when one can.
  const std::string& Unusable() const { return why_; }
  // The user and group to switch to; nothing when the tests run as one already.
  const std::optional<std::pair<uid_t, gid_t>>& Switch() const { return user_; }
  // Runs body in a child process as that user; its result (0 to 255), or -1 when
  // the child could not switch or did not end normally.
  int Run(const std::function<int()>& body) const;

 private:
  std::string why_;
  std::optional<std::pair<uid_t, gid_t>> user_;
};
