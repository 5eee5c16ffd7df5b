/*
 * Pairs feed functions with their names in one shared table.
 */
#include "support/FuzzFeeds.h"

const std::vector<Feed>& AllFeeds() {
  // Static, so the returned reference outlives the call; built once, on first use.
  static const std::vector<Feed> kFeeds = {
      {"DriverLine", FeedDriverLine}, {"DriverLog", FeedDriverLog}, {"SessionLog", FeedSessionLog},
      {"SystemReg", FeedSystemReg},   {"Settings", FeedSettings},   {"OldLog", FeedOldLog},
      {"PppdSyslog", FeedPppdSyslog}, {"PppdState", FeedPppdState}, {"PppdJournal", FeedPppdJournal},
      {"LiveCursor", FeedLiveCursor},
  };
  return kFeeds;
}
