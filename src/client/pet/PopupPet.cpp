#include "client/pet/PopupPet.h"

#include "data/Content.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "engine/TouchLayer.h"
#include "rules/Party.h"
#include "ui/ContinueKey.h"
#include "ui/Pictures.h"
#include "ui/SceneObject.h"
#include "ui/UIConfig.h"

namespace zumel {

PopupPet::PopupPet(Core& core, const Id& petId) : NodeOf(core.engine), Module(core) {
  // The dim back takes every touch and does nothing with it.
  add<ScaleSprite>(skin("fullPanelBack30"), 20).sized(winSize().width, winSize().height).z(-1);
  add<TouchLayer>(menuPriority, [](const Touch&) { return true; });
  at(winSize().center());
  // After the back, so that the card is offered touches first.
  sprite_ = &add<Group>();

  const Row* pet = templates().get("Pet", petId);
  sprite_->add<Sprite>(uiPicture("charSelect", "light")).at(0, 20);
  sprite_->add<MenuItem>(uiPicture("charSelect", "back2")).onTap([this] { close(); });
  if (pet) {
    sprite_->add<Sprite>(uiPicture("charSelect", "streamer", pet->text("color"))).at(0, 140);
    sprite_->add<Label>(22, pet->text("name")).outlined().at(0, 141);
    // The card's pill at its foot holds the level, as on the party's cards.
    sprite_->add<Label>(20, "Lv" + std::to_string(PetLogic::getLevel(player(), petId)))
        .colored(ColorConfig::yellow)
        .at(0, -151);
    sprite_
        ->add<SceneObject>(core.content.battleRes(), core.content.resLogic().getPetResPack(petId),
                           SceneObject::Textures::Remove)
        .at(0, -110);
  }
  sprite_->setScale(0);
  sprite_->run(scaleTo(growSeconds, 1));
  keep(onContinueKey(core.engine, [this] { close(); }));
}

void PopupPet::close() {
  showGuide(GuideConfig::petExchangePanel_close);
  showGuide(GuideConfig::pet_exchange);
  if (std::exchange(closing_, true)) return;
  sprite_->stopAllActions();
  sprite_->run(parallel({scaleTo(spinSeconds, 0), rotateTo(spinSeconds, 720)}));
  run(sequence({delay(spinSeconds), removeSelf()}));
}

}  // namespace zumel
