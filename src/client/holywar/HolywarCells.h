// Rows for lists of the constellation tracks, each given a track number: its star map, or its
// icon with what it adds so far. Both follow the record.
#pragma once

#include "client/core/Module.h"
#include "ui/CellManager.h"

namespace zumel {

class Label;
class Sprite;
class StarMap;

class ConstellationCell : public ScrollCell, public Module {
 public:
  using Record = int;
  static constexpr Size cellSize{440, 520};

  explicit ConstellationCell(Core& core);

  void onUpdate(int track);
  int track() const { return track_; }
  const StarMap& map() const { return map_; }

 private:
  void redraw();

  int track_ = 1;
  StarMap& map_;
};

class HolywarScrollCell : public ScrollCell, public Module {
 public:
  using Record = int;
  static constexpr Size cellSize{422, 512};

  explicit HolywarScrollCell(Core& core);

  void onUpdate(int track);

 private:
  void redraw();

  int track_ = 1;
  Sprite& icon_;
  Label& level_;
  Label& property_;
  Label& total_;
};

}  // namespace zumel
