/*
 * Turns the packed resource index into three sorted vectors that are searched by halves. The file
 * is inflated, decoded and checked to be a map; then its "temp" part becomes the animation records
 * and its "xml" part the folder configs. A second pass over "temp" builds the look-up by animation
 * key, whose entries point into the records. After construction the look-ups only read, and log a
 * name that they do not find.
 */
#include "data/BattleRes.h"

#include <algorithm>

#include "base/Amf3.h"
#include "base/Log.h"
#include "data/BattleObjUtil.h"
#include "data/Compression.h"

namespace zumel {
namespace {

// 64 MiB: an index that inflates to more is refused as damaged.
constexpr size_t maxIndexSize = size_t{64} << 20;

Value decodeAMF3File(const std::filesystem::path& path) {
  logPrint("decodeAMF3File", path.string());
  // An unreadable file counts as an empty stream, which fails to inflate and so ends in the same
  // StartupError.
  const auto bytes = inflateBytes(readFile(path).value_or(""), maxIndexSize);
  logPrint("loadRes 1");
  const auto value = bytes ? amf3::decode(*bytes) : std::nullopt;
  logPrint("loadRes 2");
  if (!value || !value->isMap()) throw StartupError("damaged resource index " + path.string());
  return *value;
}

std::vector<FrameRect> readRects(const Value& list, size_t count) {
  std::vector<FrameRect> rects;
  rects.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const Value& rect = list.at(i);
    rects.push_back(
        {rect["x1"].number(), rect["y1"].number(), rect["x2"].number(), rect["y2"].number()});
  }
  return rects;
}

AnimationRecord readRecord(const Value& record) {
  // The hit rectangles set the number of frames, and attRect is read to that same length, so one
  // frame number fits both.
  const size_t frames = record["hitRect"].list().size();
  return {.hitRect = readRects(record["hitRect"], frames),
          .attRect = readRects(record["attRect"], frames),
          .position = {record["position"]["x"].number(), record["position"]["y"].number()},
          .spriteWidth = record["spriteWidth"].number(),
          .spriteHeight = record["spriteHeight"].number()};
}

FolderConfig readConfig(const Value& members) {
  FolderConfig config;
  for (const auto& [name, entry] : members.map()) {
    // The item list lies among the actions in the same map and is read separately below.
    if (name == "itemList") continue;
    config.actions[name] = {entry["body"].text(), entry["weapon"].text(), entry["effect"].text()};
  }
  for (const Value& item : members["itemList"].list()) config.itemList.push_back(item.text());
  return config;
}

constexpr std::string_view indexPrefix = "../";
constexpr std::string_view configName = "config.xml";

template <class T>
using Entries = std::vector<std::pair<std::string, T>>;

// Sorts by name; of entries with the same name, the one read last stays.
template <class T>
void sortKeepingLast(Entries<T>& entries) {
  // Reversing puts the entry read last in front of its namesakes, the stable sort keeps it there,
  // and unique() keeps the first of each run. From a1, b1, a2 come a2, b1, a1, then a2, a1, b1,
  // and at last a2, b1.
  std::reverse(entries.begin(), entries.end());
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                entries.end());
}

// Needs entries sorted by name. The pointer lasts only until the vector changes.
template <class T>
const T* find(const Entries<T>& entries, std::string_view name) {
  const auto found = std::lower_bound(
      entries.begin(), entries.end(), name,
      [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
  return found != entries.end() && found->first == name ? &found->second : nullptr;
}

template <class T>
const T* reportAbsence(const T* found, std::string_view kind, std::string_view name) {
  if (!found) logMissing(kind, name);
  return found;
}

}  // namespace

const ActionFiles* FolderConfig::find(std::string_view action) const {
  const auto found = actions.find(action);
  return found == actions.end() ? nullptr : &found->second;
}

BattleRes::BattleRes(const FileLookup& files)
    : BattleRes(decodeAMF3File(files.require(fileName))) {}

BattleRes::BattleRes(const Value& index) {
  // A key without the prefix is one that no look-up can name.
  const auto named = [](std::string_view key) { return key.starts_with(indexPrefix); };
  const auto& records = index["temp"].map();
  records_.reserve(records.size());
  for (const auto& [key, record] : records) {
    if (named(key)) records_.emplace_back(key.substr(indexPrefix.size()), readRecord(record));
  }
  // Must come before the key table is built: that table searches records_ and keeps pointers into
  // it, which sorting or growing it later would spoil.
  sortKeepingLast(records_);

  // The files of one animation ("run.swf", "run.info") share its key: the last of them in the
  // index's order stands for it.
  recordsByKey_.reserve(records_.size());
  // Goes through the index again rather than records_, which is now in the order of names and no
  // longer tells which file came last.
  for (const auto& [key, record] : records) {
    if (!named(key)) continue;
    const std::string_view path = std::string_view(key).substr(indexPrefix.size());
    // Never null, since the first pass stored a record for each key with the prefix.
    recordsByKey_.emplace_back(BattleObjUtil::getKey(path), find(records_, path));
  }
  sortKeepingLast(recordsByKey_);

  for (const auto& [key, config] : index["xml"].map()) {
    if (named(key) && key.ends_with(configName)) {
      // "../res/battle/c/1/config.xml" has 28 characters; less 3 in front and 10 behind, the 15 of
      // "res/battle/c/1/" remain.
      configs_.emplace_back(
          key.substr(indexPrefix.size(), key.size() - indexPrefix.size() - configName.size()),
          readConfig(config));
    }
  }
  sortKeepingLast(configs_);
}

const AnimationRecord* BattleRes::get(std::string_view path) const {
  return reportAbsence(find(records_, path), "animation record", path);
}

const AnimationRecord* BattleRes::getByKey(std::string_view key) const {
  const auto* record = reportAbsence(find(recordsByKey_, key), "animation record", key);
  // The table's values are themselves pointers, so a hit is a pointer to a pointer and is
  // unwrapped here.
  return record ? *record : nullptr;
}

const FolderConfig* BattleRes::getConfig(std::string_view resRoot) const {
  const FolderConfig* config = find(configs_, resRoot);
  // The full file name is put together only on a miss, for the log.
  if (!config) logMissing("folder config", std::string(resRoot) + std::string(configName));
  return config;
}

}  // namespace zumel
