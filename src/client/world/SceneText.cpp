/*
 * Builds what hangs over an avatar from child nodes, either a plate with a label or a single
 * picture.
 */
#include "client/world/SceneText.h"

#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"

namespace zumel {

SceneText::SceneText(Engine& engine)
    : NodeOf(engine),
      plate_(add<ScaleSprite>("res/others/namePlate.png", Insets{20, 0})),
      label_(add<Label>(24)) {}

SceneText& SceneText::setString(std::string text) {
  label_.setText(std::move(text));
  // The plate follows the text: a label 100 wide gets 140.
  plate_.setWidth(label_.width() + 40);
  return *this;
}

SceneSprite::SceneSprite(Engine& engine, const std::string& path) : NodeOf(engine) {
  add<Sprite>(path);
}

}  // namespace zumel
