// Where the slots of a grid lie. A layout gives the centres of the slots, from the grid's lower
// left corner, for slots of a given size; a grid has as many slots as its layout has centres. A
// slot takes in the points of its own rectangle, its left edge in and its right edge out.
#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"

namespace zumel {

struct Slots {
  std::vector<Point> centres;
  // Rows of tiles touch, so a tile holds its top edge and leaves its bottom edge to the row below.
  // A hand-placed slot holds its bottom edge instead.
  bool holdTopEdge = false;
};

using Layout = std::function<Slots(Size slot)>;

// As many to a row as fit, from the top left.
Layout TileLayout(int slots, Size grid);
// The four corners.
Layout GemLayout(Size grid);

Layout BagLayout();
Layout CharSelectLayout();
Layout EquipLayout();
Layout GemEquipLayout();
Layout SevenLayout();
Layout SkillLayout();
Layout StrengthenEquipLayout();
Layout UltiLayout();
Layout WainLayout();
Layout WainTempLayout();

}  // namespace zumel
