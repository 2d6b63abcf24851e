/*
 * Draws a skill's icon and level from its row, keeping the same three nodes and changing only
 * their content.
 */
#include "client/skill/LevelIcon.h"

#include "base/NumberText.h"
#include "data/PathConfig.h"
#include "data/Template.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"

namespace zumel {

LevelIcon::LevelIcon(Engine& engine, Point badge)
    : NodeOf(engine),
      icon_(add<Sprite>()),
      badge_(add<Sprite>(uiPicture("skill", "levelback")).at(badge)),
      level_(badge_.add<Label>(16)) {
  level_.at(badge_.size().center());
}

void LevelIcon::show(const Row* skill, std::optional<int> level) {
  setVisible(skill);
  if (!skill) return;
  // The picture depends on whether a level is given, not on its value: an explicit 0 still shows
  // "icon".
  icon_.setImage(PathConfig::skillIcon(skill->text(level ? "icon" : "icon1")));
  level_.setText(numberText(level.value_or(0)));
}

}  // namespace zumel
