/*
 * Holds one menu item and settles its size: {200, 0} over an 80 by 60 picture gives 200 by 60.
 */
#include "ui/PanelSprite.h"

namespace zumel {

PanelSprite::PanelSprite(Engine& engine, const std::string& picture, Size size)
    : NodeOf(engine), item_(add<MenuItem>(picture)) {
  const Size own = item_.size();
  item_.setSize(
      {size.width > 0 ? size.width : own.width, size.height > 0 ? size.height : own.height});
}

}  // namespace zumel
