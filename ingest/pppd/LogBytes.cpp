/*
 * Serves a log's bytes through one sequential Read, whether the file is plain or gzip. A plain
 * file is read directly at the offset, while a gzip file is inflated from its first byte and the
 * output before the offset thrown away, since deflate data cannot be entered in the middle. Both
 * readers only refer to the SystemLogFile, which must outlive them.
 */
#include "ingest/pppd/LogBytes.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

class PlainBytes final : public LogBytes {
 public:
  PlainBytes(SystemLogFile& file, std::uint64_t offset) : file_(file), offset_(offset) {}
  std::size_t Read(char* buffer, std::size_t size, FileError& error) override {
    const std::size_t n = file_.ReadAt(offset_, buffer, size, error);
    offset_ += n;
    return n;
  }

 private:
  SystemLogFile& file_;
  std::uint64_t offset_;
};

// One gzip member after another, as gzip and logrotate write them.
class GzipBytes final : public LogBytes {
 public:
  GzipBytes(SystemLogFile& file, std::uint64_t skip) : file_(file), skip_(skip), in_(std::size_t{1} << 16) {
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer.
    ok_ = inflateInit2(&z_, 16 + MAX_WBITS) == Z_OK;
  }
  ~GzipBytes() override {
    if (ok_) inflateEnd(&z_);
  }
  // Two copies would both call inflateEnd on the same zlib state.
  GzipBytes(const GzipBytes&) = delete;
  GzipBytes& operator=(const GzipBytes&) = delete;

  std::size_t Read(char* buffer, std::size_t size, FileError& error) override {
    error = FileError::None;
    for (;;) {
      const std::size_t n = Inflate(buffer, size, error);
      if (n == 0 || skip_ == 0) return n;
      // With 100 bytes to skip and chunks of 64, the first chunk is dropped whole and the loop
      // goes on, as returning 0 would mean the end. Of the second, 36 are dropped and 28 move to
      // the front.
      const std::size_t dropped = static_cast<std::size_t>(std::min<std::uint64_t>(skip_, n));
      skip_ -= dropped;
      if (dropped < n) {
        std::memmove(buffer, buffer + dropped, n - dropped);
        return n - dropped;
      }
    }
  }

 private:
  std::size_t Inflate(char* buffer, std::size_t size, FileError& error) {
    if (!ok_ || done_) return 0;
    z_.next_out = reinterpret_cast<Bytef*>(buffer);
    // zlib counts in uInt, which may be narrower than size_t.
    z_.avail_out = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
    while (z_.avail_out > 0) {
      if (z_.avail_in == 0) {
        const std::size_t n = file_.ReadAt(read_, in_.data(), in_.size(), error);
        if (error != FileError::None) break;
        if (n == 0) {
          // The file ends inside a member: a truncated copy; what came out is kept.
          if (inMember_) error = FileError::Other;
          done_ = true;
          break;
        }
        read_ += n;
        z_.next_in = reinterpret_cast<Bytef*>(in_.data());
        z_.avail_in = static_cast<uInt>(n);
      }
      inMember_ = true;
      // Z_BUF_ERROR with no input left only asks for more bytes and is not damage.
      const int r = inflate(&z_, Z_NO_FLUSH);
      if (r == Z_STREAM_END) {
        inMember_ = false;
        // The reset keeps the unread input, so the next member starts right behind this one.
        if (inflateReset(&z_) != Z_OK) done_ = true;
      } else if (r != Z_OK && !(r == Z_BUF_ERROR && z_.avail_in == 0)) {
        error = FileError::Other;  // damaged data
        done_ = true;
        break;
      }
    }
    return static_cast<std::size_t>(reinterpret_cast<char*>(z_.next_out) - buffer);
  }

  SystemLogFile& file_;
  std::uint64_t skip_;
  std::vector<char> in_;
  z_stream z_{};
  // Counts compressed bytes taken from the file, whereas skip_ counts inflated ones.
  std::uint64_t read_ = 0;
  bool ok_ = false, done_ = false, inMember_ = false;
};

}  // namespace

std::unique_ptr<LogBytes> OpenLogBytes(SystemLogFile& file, bool gzip, std::uint64_t offset) {
  if (gzip) return std::make_unique<GzipBytes>(file, offset);
  return std::make_unique<PlainBytes>(file, offset);
}

// The case matters: "a.gz" is inflated, "a.GZ" is read as plain.
bool IsGzipName(const std::string& path) { return path.size() > 3 && path.ends_with(".gz"); }
