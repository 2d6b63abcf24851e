// What the tabs of the guild screen share: the boxes they are laid out in, the style of their
// lists' heading rows, and the order in which those lists fill.
#pragma once

#include <vector>

#include "base/Value.h"
#include "engine/ScaleSprite.h"
#include "ui/Boxes.h"
#include "ui/UIConfig.h"
#include "ui/ValueRows.h"

namespace zumel::guildTabs {

inline const RowStyle heading{.value = ColorConfig::heading};

// The lists fill from the bottom, and the models keep the order shown from the top.
inline std::vector<Value> bottomUp(const std::vector<Value>& topDown) {
  return {topDown.rbegin(), topDown.rend()};
}

inline void addBox(Node& tab, Size size, Point at) {
  tab.add<InnerBox>(Box::sunken.withInsets(15), Size{size.width, size.height}).at(at);
}

}  // namespace zumel::guildTabs
