// The resource index "resTemp.wuj": for every figure's folder, which animation files play for each
// action; for every animation, its frame size, anchor and rectangles.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/FileLookup.h"
#include "base/Value.h"

namespace zumel {

// In pixels from the frame's top left corner, y growing downwards.
struct FrameRect {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  bool empty() const { return x1 == x2 || y1 == y2; }
};

// The animation's texture is a grid of frames of this size, filled row by row from the top left.
struct AnimationRecord {
  std::vector<FrameRect> hitRect;  // One for each frame.
  std::vector<FrameRect> attRect;  // As many.
  struct {
    double x = 0, y = 0;
  } position;
  double spriteWidth = 0;
  double spriteHeight = 0;

  int frameCount() const { return static_cast<int>(hitRect.size()); }
};

// File names within the folder; "" for none.
struct ActionFiles {
  std::string body, weapon, effect;
};

struct FolderConfig {
  std::map<std::string, ActionFiles, std::less<>> actions;
  std::vector<std::string> itemList;  // Entries of the item folder that this figure uses.

  const ActionFiles* find(std::string_view action) const;
};

class BattleRes {
 public:
  static constexpr std::string_view fileName = "resTemp.wuj";

  // Throws StartupError when the index is missing or damaged.
  explicit BattleRes(const FileLookup& files);
  explicit BattleRes(const Value& index);
  BattleRes(const BattleRes&) = delete;

  // By an animation file's path: "res/battle/c/1/stand.swf". An absence is reported as missing.
  const AnimationRecord* get(std::string_view path) const;
  // By an animation key: "res/battle/c/1/stand".
  const AnimationRecord* getByKey(std::string_view key) const;
  // By a resource folder: "res/battle/c/1/".
  const FolderConfig* getConfig(std::string_view resRoot) const;

 private:
  // Each sorted by its name, which is the index's key without the "../" that all its keys start
  // with (and for a folder, without the "config.xml" that ends it): looked up with no allocation,
  // and read in one pass with no tree to build.
  std::vector<std::pair<std::string, AnimationRecord>> records_;
  std::vector<std::pair<std::string, FolderConfig>> configs_;
  std::vector<std::pair<std::string, const AnimationRecord*>> recordsByKey_;
};

}  // namespace zumel
