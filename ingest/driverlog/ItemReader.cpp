#include "ingest/driverlog/ItemReader.h"

#include <algorithm>
#include <cstring>

#include "ingest/driverlog/ByteScan.h"

namespace {
constexpr std::size_t kBlock = std::size_t{1} << 20;
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
}  // namespace

ItemReader::ItemReader(File& file, std::size_t maxItem) : file_(file), maxItem_(maxItem), buffer_(kBlock) {}

bool ItemReader::Fill(FileError& error) {
  if (eof_) return false;
  if (pos_ > 0 && (end_ == buffer_.size() || pos_ > buffer_.size() / 2)) {
    // Move the unread part to the front; items never point before pos_.
    std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
    end_ -= pos_;
    pos_ = 0;
  }
  if (end_ == buffer_.size()) {
    // Past maxItem + 1 bytes (an opening quote and maxItem characters) the item is too long.
    if (end_ - pos_ > maxItem_ + 1) {
      // An item too long to keep: drop what we have but its first byte, which
      // tells a quoted item from a plain one.
      dropped_ += end_ - pos_ - 1;
      end_ = pos_ + 1;
    } else {
      buffer_.resize(std::min(buffer_.size() * 2, maxItem_ + kBlock));
    }
  }
  const std::size_t got = file_.Read(buffer_.data() + end_, buffer_.size() - end_, error);
  if (error != FileError::None || got == 0) {
    eof_ = true;
    return false;
  }
  end_ += got;
  return true;
}

std::size_t ItemReader::Find(std::size_t from, Scan scan, FileError& error) {
  for (;;) {
    const char* hit = scan(buffer_.data() + from, buffer_.data() + end_);
    if (hit != buffer_.data() + end_) return static_cast<std::size_t>(hit - buffer_.data());
    // Offsets are kept relative to pos_, because Fill may move or thin the buffer.
    const std::size_t scanned = end_ - pos_;
    const std::size_t before = dropped_;
    if (!Fill(error)) return kNotFound;
    from = pos_ + scanned - (dropped_ - before);
  }
}

bool ItemReader::Next(std::string_view& item, FileError& error) {
  error = FileError::None;
  for (;;) {
    if (pos_ == end_ && !Fill(error)) return false;
    const char c = buffer_[pos_];
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (c == '\n') {
        ++pos_;
        continue;
      }
    }
    if (c == ' ') {
      ++pos_;
      continue;
    }
    break;
  }
  dropped_ = 0;
  const bool quoted = buffer_[pos_] == '"';
  if (quoted) {
    const std::size_t close = Find(pos_ + 1, FindQuote, error);
    if (error != FileError::None) return false;
    const std::size_t stop = close == kNotFound ? end_ : close;
    // Keep the text apart: looking for the delimiter may move, grow or thin the buffer.
    if (dropped_ || stop - pos_ - 1 > maxItem_) quoted_.clear();
    else quoted_.assign(buffer_.data() + pos_ + 1, stop - pos_ - 1);
    item = quoted_;
    if (close == kNotFound) {
      pos_ = end_;
      return true;
    }
    // Whatever stands between the closing quote and the next delimiter is dropped.
    const std::size_t delimiter = Find(close + 1, FindItemEnd, error);
    if (error != FileError::None) return false;
    if (delimiter == kNotFound) {
      pos_ = end_;
      return true;
    }
    skipLineFeed_ = buffer_[delimiter] == '\r';
    pos_ = delimiter + 1;
    return true;
  }
  const std::size_t delimiter = Find(pos_, FindItemEnd, error);
  if (error != FileError::None) return false;
  const std::size_t stop = delimiter == kNotFound ? end_ : delimiter;
  std::string_view text =
      dropped_ || stop - pos_ > maxItem_ ? std::string_view() : std::string_view(buffer_.data() + pos_, stop - pos_);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  item = text;
  if (delimiter == kNotFound) {
    pos_ = end_;
  } else {
    skipLineFeed_ = buffer_[delimiter] == '\r';
    pos_ = delimiter + 1;
  }
  return true;
}
