/*
 * Creates the frame, picture and name once, after which show() only changes what they hold, so one
 * card can serve a series of dungeons.
 */
#include "client/dungeon/DungeonCard.h"

#include "data/PathConfig.h"
#include "data/Row.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {

DungeonCard::DungeonCard(Engine& engine) : NodeOf(engine) {
  add<Sprite>(uiPicture("dungeon", "dungeonItem"));
  image_ = &add<Sprite>();
  name_ = &add<Label>(20).colored(ColorConfig::ink).at(0, -30);
}

void DungeonCard::show(const Row* dungeon) {
  image_->setImage(dungeon ? PathConfig::dungeonImgPath + dungeon->text("img") + PathConfig::png
                           : uiPicture("dungeon", "dungeonItem_lock"));
  // The position is set on every call because the lock sits at the centre and a dungeon's picture
  // does not; a card that changes from one to the other would otherwise keep the old place.
  image_->at(dungeon ? Point(-2, 39) : Point());
  name_->setText(dungeon ? dungeon->text("name") : "");
}

}  // namespace zumel
