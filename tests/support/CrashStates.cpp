/*
 * Works out what a disk may hold if power fails partway through a recorded run. Replay splits the
 * first operations into what syncs made durable and what is still pending. Ways gives the number
 * of outcomes for each pending change, from which Count forms a product and ForEachState forms
 * choices; Build turns one set of choices into paths and contents. Ways, CutBytes and Build must
 * agree on the numbering of outcomes, and Count and ForEachState on which choices exist.
 */
#include "support/CrashStates.h"

#include <algorithm>
#include <limits>

namespace {

using Kind = FileOperation::Kind;
constexpr std::uint64_t kSector = 512;
constexpr std::uint64_t kMany = std::numeric_limits<std::uint64_t>::max();

// Multiplies but sticks at the maximum. The division tests for overflow beforehand, as the wrapped
// product could look like a small count.
std::uint64_t Times(std::uint64_t a, std::uint64_t b) { return b != 0 && a > kMany / b ? kMany : a * b; }

// Carries out one change on a file's contents. For a write, bytes may be less than the data, which
// leaves only its beginning; a truncate ignores it.
void Apply(std::string& contents, const FileOperation& change, std::size_t bytes) {
  if (change.kind == Kind::Truncate) {
    contents.resize(change.offset, '\0');
    return;
  }
  const std::size_t end = change.offset + bytes;
  // A write past the end leaves a gap, which reads as zeros.
  if (contents.size() < end) contents.resize(end, '\0');
  std::copy_n(change.data.begin(), bytes, contents.begin() + static_cast<std::ptrdiff_t>(change.offset));
}

// Carries out one change of name. Only files are tracked, so making a folder changes nothing here;
// Build deals with folders.
void ApplyName(std::map<std::string, std::uint64_t>& names, const FileOperation& op) {
  switch (op.kind) {
    case Kind::Create: names[op.path] = op.inode; break;
    case Kind::Remove: names.erase(op.path); break;
    case Kind::Rename: {
      const auto it = names.find(op.path);
      if (it == names.end()) break;  // its file never reached the disk
      const std::uint64_t inode = it->second;
      names.erase(it);
      // Replaces the entry of a file already at the target, as a POSIX rename does.
      names[op.to] = inode;
      break;
    }
    default: break;
  }
}

}  // namespace

CrashStates::CrashStates(const RecordingFileSystem& recording)
    : initialNames_(recording.initialNames),
      initialContents_(recording.initialContents),
      operations_(recording.operations) {}

// The pending lists point into operations_ and not to copies, so a Disk must not outlive this
// object.
CrashStates::Disk CrashStates::Replay(std::size_t done) const {
  Disk disk{initialNames_, initialContents_, {}, {}};
  for (std::size_t i = 0; i < done && i < operations_.size(); ++i) {
    const FileOperation& op = operations_[i];
    switch (op.kind) {
      case Kind::Create:
        disk.contents[op.inode];
        disk.unsyncedNames.push_back({&op, {ParentFolder(op.path)}});
        break;
      case Kind::Remove:
      case Kind::CreateFolder: disk.unsyncedNames.push_back({&op, {ParentFolder(op.path)}}); break;
      // A rename touches two folders and is durable once both are synced. Within one folder the
      // same path stands here twice, and a single sync clears both.
      case Kind::Rename: disk.unsyncedNames.push_back({&op, {ParentFolder(op.path), ParentFolder(op.to)}}); break;
      case Kind::Write:
      case Kind::Truncate: disk.unsyncedData[op.inode].push_back(&op); break;
      case Kind::FileSync: {
        // The changes are applied whole and in recorded order, since later ones may overwrite or
        // cut off earlier ones.
        for (const FileOperation* change : disk.unsyncedData[op.inode])
          Apply(disk.contents[op.inode], *change, change->data.size());
        // Removing the entry matters beyond saving space: an empty list would still count as a
        // file that may or may not have grown, and double the number of states.
        disk.unsyncedData.erase(op.inode);
        break;
      }
      case Kind::DirectorySync: {
        std::vector<PendingName> still;
        for (PendingName& pending : disk.unsyncedNames) {
          std::erase(pending.unsyncedFolders, op.path);
          // Names whose last folder is now synced take effect in recorded order; the others wait
          // for a later sync.
          if (pending.unsyncedFolders.empty()) ApplyName(disk.names, *pending.operation);
          else still.push_back(std::move(pending));
        }
        disk.unsyncedNames = std::move(still);
        break;
      }
    }
  }
  return disk;
}

// Missing and whole make two outcomes, and each sector boundary strictly inside a write adds one.
// A write of 600 bytes at offset 500 ends at 1100 and spans the boundaries 512 and 1024, so it has
// 4. A boundary right at the end adds none, as that cut is the whole write.
std::vector<std::size_t> CrashStates::Ways(const std::vector<const FileOperation*>& changes) {
  std::vector<std::size_t> ways;
  for (const FileOperation* change : changes) {
    std::size_t cuts = 0;
    if (change->kind == Kind::Write)
      for (std::uint64_t boundary = (change->offset / kSector + 1) * kSector;
           boundary < change->offset + change->data.size(); boundary += kSector)
        ++cuts;
    ways.push_back(2 + cuts);
  }
  return ways;
}

std::uint64_t CrashStates::WayCount(const std::vector<std::size_t>& ways) {
  std::uint64_t count = 2;  // grown or not
  for (std::size_t w : ways) count = Times(count, w);
  return count;
}

namespace {

// The bytes of a write that reach the disk when it is cut after k sectors.
std::size_t CutBytes(const FileOperation& write, std::size_t k) {
  // Sectors are counted from the start of the file, not of the write: at offset 500, k = 1 gives
  // 12 bytes and k = 2 gives 524.
  const std::uint64_t boundary = (write.offset / kSector + k) * kSector;
  return static_cast<std::size_t>(boundary - write.offset);
}

}  // namespace

// Makes the files for one set of choices. names runs parallel to disk.unsyncedNames, and each
// DataChoice to the unsynced changes of its inode, so both must come from the same Disk.
FileState CrashStates::Build(const Disk& disk, const std::map<std::uint64_t, DataChoice>& data,
                             const std::vector<bool>& names) {
  std::map<std::string, std::uint64_t> onDisk = disk.names;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i]) ApplyName(onDisk, *disk.unsyncedNames[i].operation);
  // A folder whose making did not reach the disk takes everything in it along.
  for (std::size_t i = 0; i < names.size(); ++i) {
    const FileOperation& op = *disk.unsyncedNames[i].operation;
    if (names[i] || op.kind != Kind::CreateFolder) continue;
    // The slash keeps "/a" from also taking "/ab/x" along.
    const std::string inside = op.path + "/";
    std::erase_if(onDisk, [&](const auto& entry) { return entry.first.compare(0, inside.size(), inside) == 0; });
  }
  FileState state;
  for (const auto& [path, inode] : onDisk) {
    const auto base = disk.contents.find(inode);
    std::string contents = base == disk.contents.end() ? std::string() : base->second;
    const auto changes = disk.unsyncedData.find(inode);
    const auto choice = data.find(inode);
    if (changes != disk.unsyncedData.end() && choice != data.end()) {
      std::uint64_t size = contents.size();
      for (std::size_t k = 0; k < changes->second.size(); ++k) {
        const FileOperation& change = *changes->second[k];
        // Follows the size as if every change had arrived, whether or not this choice applies it.
        size = change.kind == Kind::Truncate ? change.offset
                                             : std::max<std::uint64_t>(size, change.offset + change.data.size());
        const std::size_t way = choice->second.changes[k];
        if (way == 1) Apply(contents, change, change.data.size());
        if (way > 1) Apply(contents, change, CutBytes(change, way - 1));
      }
      // For 600 bytes written to an empty file and cut after one sector, 512 bytes are there and
      // 88 zeros fill the rest. Contents that are already longer stay as they are.
      if (choice->second.grown && contents.size() < size) contents.resize(size, '\0');
    }
    state[path] = std::move(contents);
  }
  return state;
}

std::uint64_t CrashStates::Count(std::size_t done) const {
  const Disk disk = Replay(done);
  // With nothing pending the product stays 1, the one state in which everything is durable.
  std::uint64_t count = 1;
  for (const auto& [inode, changes] : disk.unsyncedData) count = Times(count, WayCount(Ways(changes)));
  for (std::size_t i = 0; i < disk.unsyncedNames.size(); ++i) count = Times(count, 2);
  return count;
}

std::vector<FileState> CrashStates::States(std::size_t done, std::size_t limit, std::mt19937& random) const {
  std::vector<FileState> states;
  ForEachState(done, limit, random, [&](FileState state) {
    states.push_back(std::move(state));
    return true;
  });
  return states;
}

void CrashStates::ForEachState(std::size_t done, std::size_t limit, std::mt19937& random,
                               const std::function<bool(FileState)>& visit) const {
  const Disk disk = Replay(done);
  std::vector<std::pair<std::uint64_t, std::vector<std::size_t>>> files;
  for (const auto& [inode, changes] : disk.unsyncedData) files.emplace_back(inode, Ways(changes));
  const std::size_t nameCount = disk.unsyncedNames.size();
  const std::uint64_t count = Count(done);

  // Set from visit's answer after each state; both loops below look at it before making another.
  bool going = true;
  // Every choice from a digit: pick(radix) gives one in [0, radix).
  const auto build = [&](const std::function<std::size_t(std::size_t)>& pick) {
    std::map<std::uint64_t, DataChoice> data;
    for (const auto& [inode, ways] : files) {
      DataChoice& choice = data[inode];
      for (std::size_t w : ways) choice.changes.push_back(pick(w));
      choice.grown = pick(2) == 1;
    }
    std::vector<bool> names(nameCount);
    for (std::size_t i = 0; i < nameCount; ++i) names[i] = pick(2) == 1;
    going = visit(Build(disk, data, names));
  };
  if (count <= limit) {
    // One number in mixed radix for each state.
    for (std::uint64_t number = 0; number < count && going; ++number) {
      // Each pick takes the lowest digit off. With radixes 3, 2 and 2, number 7 gives 1, 0, 1: the
      // change arrived whole, the file did not grow, the name arrived. Numbers below count thus
      // give each combination once.
      std::uint64_t rest = number;
      build([&](std::size_t radix) {
        const std::size_t digit = static_cast<std::size_t>(rest % radix);
        rest /= radix;
        return digit;
      });
    }
    return;
  }
  // Too many: each choice drawn on its own. Nothing unsynced reached the disk, and
  // all of it did, are always among them.
  build([](std::size_t) { return std::size_t{0}; });
  // Digit 1 is valid everywhere because each radix is at least 2.
  if (going) build([](std::size_t) { return std::size_t{1}; });
  // Starts at 2 for the two states already given. Draws are independent, so a combination may come
  // up again.
  for (std::size_t i = 2; i < limit && going; ++i)
    build([&](std::size_t radix) { return std::uniform_int_distribution<std::size_t>(0, radix - 1)(random); });
}
