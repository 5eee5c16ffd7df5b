#include "support/CrashStates.h"

#include <algorithm>
#include <limits>

namespace {

using Kind = FileOperation::Kind;
constexpr std::uint64_t kSector = 512;
constexpr std::uint64_t kMany = std::numeric_limits<std::uint64_t>::max();

std::uint64_t Times(std::uint64_t a, std::uint64_t b) { return b != 0 && a > kMany / b ? kMany : a * b; }

void Apply(std::string& contents, const FileOperation& change, std::size_t bytes) {
  if (change.kind == Kind::Truncate) {
    contents.resize(change.offset, '\0');
    return;
  }
  const std::size_t end = change.offset + bytes;
  if (contents.size() < end) contents.resize(end, '\0');
  std::copy_n(change.data.begin(), bytes, contents.begin() + static_cast<std::ptrdiff_t>(change.offset));
}

void ApplyName(std::map<std::string, std::uint64_t>& names, const FileOperation& op) {
  switch (op.kind) {
    case Kind::Create: names[op.path] = op.inode; break;
    case Kind::Remove: names.erase(op.path); break;
    case Kind::Rename: {
      const auto it = names.find(op.path);
      if (it == names.end()) break;  // its file never reached the disk
      const std::uint64_t inode = it->second;
      names.erase(it);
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
      case Kind::Rename: disk.unsyncedNames.push_back({&op, {ParentFolder(op.path), ParentFolder(op.to)}}); break;
      case Kind::Write:
      case Kind::Truncate: disk.unsyncedData[op.inode].push_back(&op); break;
      case Kind::FileSync: {
        for (const FileOperation* change : disk.unsyncedData[op.inode])
          Apply(disk.contents[op.inode], *change, change->data.size());
        disk.unsyncedData.erase(op.inode);
        break;
      }
      case Kind::DirectorySync: {
        std::vector<PendingName> still;
        for (PendingName& pending : disk.unsyncedNames) {
          std::erase(pending.unsyncedFolders, op.path);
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

std::vector<CrashStates::DataChoice> CrashStates::DataChoices(const std::vector<const FileOperation*>& changes) {
  std::vector<DataChoice> choices;
  for (std::size_t applied = 0; applied <= changes.size(); ++applied) {
    choices.push_back({applied, 0});
    if (applied == changes.size() || changes[applied]->kind != Kind::Write) continue;
    const FileOperation& next = *changes[applied];
    for (std::uint64_t boundary = (next.offset / kSector + 1) * kSector; boundary < next.offset + next.data.size();
         boundary += kSector)
      choices.push_back({applied, static_cast<std::size_t>(boundary - next.offset)});
  }
  return choices;
}

FileState CrashStates::Build(const Disk& disk, const std::map<std::uint64_t, DataChoice>& data,
                             const std::vector<bool>& names) {
  std::map<std::string, std::uint64_t> onDisk = disk.names;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i]) ApplyName(onDisk, *disk.unsyncedNames[i].operation);
  // A folder whose making did not reach the disk takes everything in it along.
  for (std::size_t i = 0; i < names.size(); ++i) {
    const FileOperation& op = *disk.unsyncedNames[i].operation;
    if (names[i] || op.kind != Kind::CreateFolder) continue;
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
      const auto& list = changes->second;
      for (std::size_t k = 0; k < choice->second.applied; ++k) Apply(contents, *list[k], list[k]->data.size());
      if (choice->second.cut > 0) Apply(contents, *list[choice->second.applied], choice->second.cut);
    }
    state[path] = std::move(contents);
  }
  return state;
}

std::uint64_t CrashStates::Count(std::size_t done) const {
  const Disk disk = Replay(done);
  std::uint64_t count = 1;
  for (const auto& [inode, changes] : disk.unsyncedData) count = Times(count, DataChoices(changes).size());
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
  std::vector<std::pair<std::uint64_t, std::vector<DataChoice>>> files;
  for (const auto& [inode, changes] : disk.unsyncedData) files.emplace_back(inode, DataChoices(changes));
  const std::size_t nameCount = disk.unsyncedNames.size();
  const std::uint64_t count = Count(done);

  bool going = true;
  // The choice of every file and every name change, from one number in mixed radix.
  const auto build = [&](std::uint64_t number) {
    std::map<std::uint64_t, DataChoice> data;
    for (const auto& [inode, choices] : files) {
      data[inode] = choices[number % choices.size()];
      number /= choices.size();
    }
    std::vector<bool> names(nameCount);
    for (std::size_t i = 0; i < nameCount; ++i, number /= 2) names[i] = number % 2 == 1;
    going = visit(Build(disk, data, names));
  };
  if (count <= limit) {
    for (std::uint64_t number = 0; number < count && going; ++number) build(number);
    return;
  }
  // Too many: each choice drawn on its own. The first and last ways (nothing and
  // everything unsynced reached the disk) are always among them.
  const auto draw = [&](bool all, bool none) {
    std::map<std::uint64_t, DataChoice> data;
    for (const auto& [inode, choices] : files) {
      const std::size_t pick = all    ? choices.size() - 1
                               : none ? 0
                                      : std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random);
      data[inode] = choices[pick];
    }
    std::vector<bool> names(nameCount);
    for (std::size_t i = 0; i < nameCount; ++i)
      names[i] = all || (!none && std::uniform_int_distribution<int>(0, 1)(random) == 1);
    going = visit(Build(disk, data, names));
  };
  draw(false, true);
  if (going) draw(true, false);
  for (std::size_t i = 2; i < limit && going; ++i) draw(false, false);
}
