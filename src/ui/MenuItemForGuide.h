// An icon to tap that badges can light up. Its children are placed from its lower left corner.
#pragma once

#include "engine/MenuItem.h"
#include "ui/Attention.h"

namespace zumel {

class MenuItemForGuide : public NodeOf<MenuItemForGuide, MenuItem>, public Attention {
 public:
  MenuItemForGuide(Engine& engine, const std::string& normal, const std::string& pressed = "",
                   const std::string& disabled = "")
      : NodeOf(engine, normal, pressed, disabled), Attention(static_cast<Node&>(*this)) {}

 private:
  Point badgePosition() const override { return {64, 64}; }
  Point shinePosition() const override { return {80, 45}; }
};

}  // namespace zumel
