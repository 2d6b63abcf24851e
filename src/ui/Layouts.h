// Where the slots of a grid lie. A layout gives the centres of the slots, from the grid's lower
// left corner, for slots of a given size; a grid has as many slots as its layout has centres.
#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"

namespace zumel {

using Layout = std::function<std::vector<Point>(Size slot)>;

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
