#include "client/dungeon/DungeonCard.h"

#include "data/PathConfig.h"
#include "data/Row.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace zumel {

DungeonCard::DungeonCard(Engine& engine) : NodeOf(engine) {
  add<Sprite>("res/ui/dungeon/dungeonItem.png");
  image_ = &add<Sprite>();
  name_ = &add<Label>(20).colored({76, 25, 8}).at(0, -30);
}

void DungeonCard::show(const Row* dungeon) {
  image_->setImage(dungeon ? PathConfig::dungeonImgPath + dungeon->text("img") + PathConfig::png
                           : "res/ui/dungeon/dungeonItem_lock.png");
  image_->at(dungeon ? Point(-2, 39) : Point());
  name_->setText(dungeon ? dungeon->text("name") : "");
}

}  // namespace zumel
