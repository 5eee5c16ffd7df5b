/*
 * Reads an event log in blocks of whole records and appends to one through a write buffer. The
 * reading functions build on each other: ReadEventFile collects what ForEachEventBlock decodes
 * from the raw blocks of ForEachRecordBlock. An EventAppender comes from Open, is fed with Append
 * or AppendRaw and finished with Commit. Its position_ marks where the next record goes and stays
 * on a record boundary, and queued records reach the file only through Flush.
 */
#include "store/EventFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
constexpr std::size_t kReadBlock = kLogEventSize * 65536;   // about 900 KB
constexpr std::size_t kWriteBlock = kLogEventSize * 16384;  // about 230 KB
}  // namespace

bool ForEachRecordBlock(File& file, const std::function<void(const unsigned char*, std::size_t)>& sink,
                        std::uint64_t from, std::uint64_t to) {
  // Reading starts on a record boundary: if records had 14 bytes, a from of 30 would become 28.
  from -= from % kLogEventSize;
  if (from >= to) return true;
  if (from > 0 && file.Skip(from) != FileError::None) return false;
  // Read, not mapped: a log cut short by another copy while mapped would end this one with SIGBUS.
  std::vector<unsigned char> buffer(kReadBlock);
  std::uint64_t left = to - from;  // bytes still wanted
  std::size_t filled = 0;
  FileError error = FileError::None;
  while (left > 0) {
    // Less than one record is ever carried over, so room is not 0 while bytes are wanted, and a
    // read of 0 means the end of the file. Part of a record left over there is not passed on.
    const std::size_t room = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size() - filled, left));
    const std::size_t got = file.Read(buffer.data() + filled, room, error);
    if (error != FileError::None) return false;
    if (got == 0) break;
    filled += got;
    left -= got;
    const std::size_t whole = filled - filled % kLogEventSize;
    if (whole > 0) sink(buffer.data(), whole / kLogEventSize);
    // Keep a record split across two reads for the next round.
    std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(whole), buffer.begin() + static_cast<std::ptrdiff_t>(filled),
              buffer.begin());
    filled -= whole;
  }
  return true;
}

bool ForEachRecordBlock(FileSystem& fs, const std::string& path,
                        const std::function<void(const unsigned char*, std::size_t)>& sink, std::uint64_t from) {
  FileError error = FileError::None;
  auto file = fs.OpenRead(path, false, error);
  // A log that does not exist counts as an empty one; any other failure to open it is an error.
  if (!file) return error == FileError::NotFound;
  return ForEachRecordBlock(*file, sink, from);
}

bool ForEachEventBlock(FileSystem& fs, const std::string& path,
                       const std::function<void(const LogEvent*, std::size_t)>& sink) {
  std::vector<LogEvent> block;
  block.reserve(kReadBlock / kLogEventSize);
  return ForEachRecordBlock(fs, path, [&](const unsigned char* records, std::size_t count) {
    block.clear();
    // Records that do not decode are left out, so sink may get fewer events than count, even none.
    for (std::size_t i = 0; i < count; ++i)
      if (auto event = DecodeLogEvent(records + i * kLogEventSize)) block.push_back(*event);
    sink(block.data(), block.size());
  });
}

bool ReadEventFile(FileSystem& fs, const std::string& path, std::vector<LogEvent>& events) {
  events.clear();
  if (auto size = fs.FileSize(path)) events.reserve(static_cast<std::size_t>(*size / kLogEventSize));
  // After a failed read, events keeps what was decoded before the failure.
  return ForEachEventBlock(fs, path, [&events](const LogEvent* block, std::size_t count) {
    events.insert(events.end(), block, block + count);
  });
}

EventAppender::EventAppender(std::unique_ptr<File> file, std::uint64_t position)
    : file_(std::move(file)), start_(position), position_(position), pending_(kWriteBlock) {}

std::unique_ptr<EventAppender> EventAppender::Open(FileSystem& fs, const std::string& path, FileError& error) {
  auto file = fs.OpenWrite(path, error);
  if (!file) return nullptr;
  const auto size = file->Size();
  if (!size) {
    error = FileError::Other;
    return nullptr;
  }
  // An incomplete record at the end is left out of the position, so the first write goes over it.
  return std::make_unique<EventAppender>(std::move(file), *size - *size % kLogEventSize);
}

void EventAppender::Append(const LogEvent& event) {
  EncodeLogEvent(event, pending_.data() + queued_);
  queued_ += kLogEventSize;
  // pending_ holds a whole number of records, so queued_ meets its size exactly and the next
  // record has room.
  if (queued_ == pending_.size()) FlushFullBlock();
}

void EventAppender::AppendRaw(const unsigned char* records, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    std::memcpy(pending_.data() + queued_, records + i * kLogEventSize, kLogEventSize);
    queued_ += kLogEventSize;
    if (queued_ == pending_.size()) FlushFullBlock();
  }
}

bool EventAppender::WriteOne(const unsigned char* record) {
  // On failure position_ stays, so the next record takes this place and no gap arises.
  if (file_->WriteAt(position_, record, kLogEventSize) != FileError::None) {
    ++failed_;
    return false;
  }
  position_ += kLogEventSize;
  return true;
}

void EventAppender::FlushFullBlock() {
  const std::uint64_t from = position_;
  Flush();
  // A long append: the disk can take this block while the next is made.
  if (position_ > from) file_->StartWriteback(from, position_ - from);
}

void EventAppender::Flush() {
  if (queued_ == 0) return;
  if (!LimitReached() && file_->WriteAt(position_, pending_.data(), queued_) == FileError::None) {
    position_ += queued_;
  } else {
    // Find out record by record which writes fail, so each failure costs one record only.
    for (std::size_t at = 0; at < queued_ && !LimitReached(); at += kLogEventSize) WriteOne(pending_.data() + at);
  }
  // Records that could not be written are dropped here, not kept for a later try.
  queued_ = 0;
}

FileError EventAppender::Commit() {
  Flush();
  // Whatever lies past position_, such as part of a record from a failed write, is cut off before
  // the sync.
  if (auto size = file_->Size(); !size || *size != position_) {
    if (FileError e = file_->Truncate(position_); e != FileError::None) return e;
  }
  return file_->Sync();
}
