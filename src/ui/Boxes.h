// The boxes inside a frame that group what belongs together: a nine-slice picture of the common
// skin and its insets. A restyle of every box of a kind is one line here.
//
//   add<InnerBox>(Box::sunken, Size{560, 96}).at(-120, -235);
#pragma once

#include "engine/ScaleSprite.h"
#include "ui/UIConfig.h"

namespace zumel {

struct BoxStyle {
  const char* picture;
  double insets = UIConfig::innerPanelPadding;

  // The same box with a border of another width.
  constexpr BoxStyle withInsets(double width) const { return {picture, width}; }
};

namespace Box {
inline constexpr BoxStyle sunken{"spriteBack14_1"};  // Dark wood: lists, texts, grids.
inline constexpr BoxStyle strip{"spriteBack14_2"};   // A bar of wood behind one line.
inline constexpr BoxStyle label{"spriteBack14_3"};   // Parchment behind a value.
inline constexpr BoxStyle night{"spriteBack14_4"};   // Blue under gold: what is offered or won.
inline constexpr BoxStyle header{"spriteBack14_5"};  // Light parchment along a box's top.
inline constexpr BoxStyle panel{"panelBack14"};      // Plain wood: a part of a dialogue or page.
}  // namespace Box

class InnerBox : public NodeOf<InnerBox, ScaleSprite> {
 public:
  InnerBox(Engine& engine, const BoxStyle& style, Size size)
      : NodeOf(engine, skin(style.picture), style.insets) {
    setSize(size);
  }
};

}  // namespace zumel
