/*
 * Keeps an avatar for each player on the map, by id, and adds them to the character layer. The own
 * avatar is made in the constructor and is never replaced or removed, so own_ stays valid.
 */
#include "client/world/CharManager.h"

#include "base/Log.h"
#include "client/core/EventNames.h"
#include "client/core/Layers.h"
#include "client/item/EventNames.h"
#include "data/Content.h"

namespace zumel {

// insert already writes to list_ here, so list_ must stay declared before own_.
CharManager::CharManager(Core& core) : Module(core), own_(&insert(player().data())) {
  own_->setNameColor({0, 255, 255});
  watch(EventConfig::level, [this] { own_->setLevel(player().level()); });
  watch(EventConfig::b_equip,
        [this, &core] { own_->setWeapon(core.content.resLogic().getWeaponRoot(player().data())); });
}

Player* CharManager::get(const Id& id) const {
  const auto found = list_.find(id);
  return found == list_.end() ? nullptr : found->second.get();
}

void CharManager::add(const Value& record) {
  const Id id = record["id"].text();
  if (id.empty()) return logPrint("dropped a character without an id");
  if (get(id) == own_) return;
  // The old avatar goes even if the new record has no resources, in which case nobody stands in
  // its place.
  remove(id);
  if (core().content.resLogic().getCharResPack(record).resConfig) insert(record);
}

Player& CharManager::insert(const Value& record) {
  Node& layer = core().layers.chars();
  const auto& avatar = list_[record["id"].text()] = layer.make<Player>(core(), record);
  avatar->hide();
  layer.addChild(avatar);
  return *avatar;
}

void CharManager::remove(const Id& id) {
  Player* avatar = get(id);
  if (!avatar || avatar == own_) return;
  logPrint("CharManager.remove", id);
  avatar->removeFromParent();
  list_.erase(id);
}

void CharManager::clear() {
  // remove erases from list_, so the loop walks a copy.
  for (const auto present = list_; const auto& [id, avatar] : present) remove(id);
}

void CharManager::update() {
  for (int count = 0; const auto& [id, avatar] : list_) {
    // With a maxView of 3, the first two in the list are shown, and the own player wherever it
    // comes. Hidden ones are not updated either.
    if (++count < maxView || avatar.get() == own_) {
      avatar->update();
      avatar->show();
    } else {
      avatar->hide();
    }
  }
}

}  // namespace zumel
