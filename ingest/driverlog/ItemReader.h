#pragma once
// Reads the driver's log as comma-separated text: an item ends at a comma or a
// line end (CR LF, LF or CR alone), spaces before it are dropped, and an item that
// begins with a double quote runs to the next double quote, commas included.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

class ItemReader {
 public:
  // Items longer than maxItem are handed over empty, so a damaged file cannot
  // make the reader hold more than that much text.
  explicit ItemReader(File& file, std::size_t maxItem = std::size_t{16} << 20);

  // The next item, valid until the next call. False at the end of the file or on
  // a read error (error tells which).
  bool Next(std::string_view& item, FileError& error);

 private:
  // Makes at least one more byte available past end_; false at the end of the file.
  bool Fill(FileError& error);
  // The first byte in [from, to) that ends an item, or to.
  using Scan = const char* (*)(const char* from, const char* to);
  // Index of the first byte from `from` on that ends the item; refills as needed.
  // Returns npos at the end of the file.
  std::size_t Find(std::size_t from, Scan scan, FileError& error);

  File& file_;
  std::size_t maxItem_;
  std::vector<char> buffer_;
  std::string quoted_;       // the text of the last quoted item
  std::size_t pos_ = 0;      // next unread byte
  std::size_t end_ = 0;      // bytes in buffer_
  std::size_t dropped_ = 0;  // bytes of an over-long item thrown away
  bool eof_ = false;
  bool skipLineFeed_ = false;  // the last item ended at a CR; a following LF belongs to it
};
