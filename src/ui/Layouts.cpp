/*
 * Makes layouts as functions from a slot's size to the centres of the slots. Most are fixed lists
 * that rows() generates or that are written out by hand, and they ignore the size; the tile and
 * gem layouts work their places out from it. The order of the centres is the order of the slots.
 */
#include "ui/Layouts.h"

#include "base/Log.h"
#include "base/NumberText.h"

namespace zumel {
namespace {

using Centres = std::vector<Point>;

Layout fixed(Centres centres) {
  return [centres = std::move(centres)](Size) { return Slots{centres}; };
}

// Row by row, downwards from `first`.
Centres rows(int slots, int columns, Point first, Size pitch) {
  // In the bag, slot 5 falls in row 1, column 1: {50 + 90, 320 - 90} = {140, 230}. `columns` must
  // not be 0.
  Centres centres;
  for (int i = 0; i < slots; ++i) {
    const int row = i / columns;
    centres.push_back(first + Point{i % columns * pitch.width, -row * pitch.height});
  }
  return centres;
}

Centres operator+(Centres first, const Centres& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

// A grid 400 wide takes 4 slots of 90 to a row. Its height places the first row but does not limit
// the number of rows.
Layout TileLayout(int slots, Size grid) {
  return [=](Size slot) {
    const int columns = slot.width > 0 ? toInt(grid.width / slot.width) : 0;
    if (columns > 0) {
      return Slots{rows(slots, columns, {slot.width / 2, grid.height - slot.height / 2}, slot),
                   true};
    }
    logPrint("TileLayout: no column fits", grid.width, slot.width);
    return Slots{};
  };
}

// The pitch is the grid less one slot: at a width of 300 with slots of 80, the centres lie at 40
// and 260.
Layout GemLayout(Size grid) {
  return [=](Size slot) {
    return Slots{rows(4, 2, {slot.width / 2, grid.height - slot.height / 2},
                      {grid.width - slot.width, grid.height - slot.height})};
  };
}

Layout BagLayout() { return fixed(rows(16, 4, {50, 320}, {90, 90})); }
Layout CharSelectLayout() { return fixed(rows(3, 3, {0, 0}, {270, 0})); }
Layout GemEquipLayout() { return fixed(rows(8, 4, {70, 130}, {90, 90})); }
Layout UltiLayout() { return fixed(rows(4, 4, {-300, 90}, {200, 0})); }
Layout WainTempLayout() { return fixed(rows(12, 6, {0, 137}, {137, 137})); }

// Slots 0 to 3 run down the left side, 4 to 7 down the right.
Layout EquipLayout() {
  return fixed(rows(4, 1, {50, 410}, {0, 80}) + rows(4, 1, {380, 410}, {0, 80}));
}

Layout SevenLayout() {
  return fixed(rows(4, 4, {82, 266}, {164, 0}) + rows(3, 3, {164, 102}, {164, 0}));
}

// The twelve lower slots come first; the row of three above them holds numbers 12 to 14.
Layout SkillLayout() {
  return fixed(rows(12, 4, {80, 300}, {125, 120}) + rows(3, 3, {90, 450}, {180, 0}));
}

Layout StrengthenEquipLayout() {
  return fixed(
      {{60, 230}, {60, 380}, {60, 80}, {330, 380}, {195, 80}, {330, 80}, {195, 380}, {330, 230}});
}

Layout WainLayout() {
  return fixed({{105, 410}, {235, 393}, {245, 282}, {120, 254}, {160, 163}, {232, 100}, {333, 70}});
}

}  // namespace zumel
