#include "data/BattleRes.h"

#include "base/Amf3.h"
#include "base/Log.h"
#include "data/BattleObjUtil.h"
#include "data/Compression.h"

namespace zumel {
namespace {

constexpr size_t maxIndexSize = size_t{64} << 20;

Value decodeAMF3File(const std::filesystem::path& path) {
  logPrint("decodeAMF3File", path.string());
  const auto bytes = inflateBytes(readFile(path).value_or(""), maxIndexSize);
  logPrint("loadRes 1");
  const auto value = bytes ? amf3::decode(*bytes) : std::nullopt;
  logPrint("loadRes 2");
  if (!value || !value->isMap()) throw StartupError("damaged resource index " + path.string());
  return *value;
}

std::vector<FrameRect> readRects(const Value& list, size_t count) {
  std::vector<FrameRect> rects;
  for (size_t i = 0; i < count; ++i) {
    const Value& rect = list.at(i);
    rects.push_back(
        {rect["x1"].number(), rect["y1"].number(), rect["x2"].number(), rect["y2"].number()});
  }
  return rects;
}

AnimationRecord readRecord(const Value& record) {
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
    if (name == "itemList") continue;
    config.actions[name] = {entry["body"].text(), entry["weapon"].text(), entry["effect"].text()};
  }
  for (const Value& item : members["itemList"].list()) config.itemList.push_back(item.text());
  return config;
}

template <class T>
const T* lookUp(const std::map<std::string, T>& map, std::string_view kind, std::string_view path) {
  const auto found = map.find("../" + std::string(path));
  if (found != map.end()) return &found->second;
  logMissing(kind, path);
  return nullptr;
}

}  // namespace

const ActionFiles* FolderConfig::find(std::string_view action) const {
  const auto found = actions.find(action);
  return found == actions.end() ? nullptr : &found->second;
}

BattleRes::BattleRes(const FileLookup& files)
    : BattleRes(decodeAMF3File(files.require(fileName))) {}

BattleRes::BattleRes(const Value& index) {
  for (const auto& [key, record] : index["temp"].map()) {
    recordsByKey_[BattleObjUtil::getKey(key)] = &(records_[key] = readRecord(record));
  }
  for (const auto& [key, config] : index["xml"].map()) configs_[key] = readConfig(config);
}

const AnimationRecord* BattleRes::get(std::string_view path) const {
  return lookUp(records_, "animation record", path);
}

const AnimationRecord* BattleRes::getByKey(std::string_view key) const {
  const auto* record = lookUp(recordsByKey_, "animation record", key);
  return record ? *record : nullptr;
}

const FolderConfig* BattleRes::getConfig(std::string_view resRoot) const {
  return lookUp(configs_, "folder config", std::string(resRoot) + "config.xml");
}

}  // namespace zumel
