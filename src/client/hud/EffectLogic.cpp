/*
 * Shows what the player gains: an icon falling onto the menu for each item, and an animation at
 * the avatar for a new level. Bag changes that count as gains are queued by addItem, and a ticker
 * lets popItem drop them one at a time, so that a batch does not land as one heap. The menu and
 * the avatar are held by reference and must outlive this object.
 */
#include "client/hud/EffectLogic.h"

#include "client/core/EventNames.h"
#include "client/core/Layers.h"
#include "client/hud/EventNames.h"
#include "client/hud/MainMenuToy.h"
#include "client/item/EventNames.h"
#include "client/item/ItemLogic.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "ui/Animation.h"
#include "ui/Popups.h"

namespace zumel {
namespace {

constexpr double secondsBetweenIcons = 0.3;

bool isGain(const Event& change) {
  if (change.swapped || change.slot.empty() || change.value.isNull()) return false;
  // A slot that was empty counts as a gain, and so does a higher number: 3 to 5 does, 5 to 3 does
  // not.
  return change.old.isNull() || change.value["num"].number() > change.old["num"].number();
}

}  // namespace

EffectLogic::EffectLogic(Core& core, const MainMenuToy& menu, Node& avatar)
    : Module(core), menu_(menu) {
  for (const EventConfig::Name bag : {EventConfig::b_bag, EventConfig::b_gem}) {
    watch(bag, [this](const Event& change) { addItem(change); });
  }
  watch(EventConfig::level, [&avatar](const Event& change) {
    if (!change.value.isNull()) avatar.add<Animation>(Effects::levelUp).at(-55, 68);
  });
}

void EffectLogic::addItem(const Event& change) {
  if (!isGain(change)) return;
  // One icon per change, however many pieces it brought.
  itemList_.push_back(change.value["id"].text());
  if (ticker_.active()) return;
  ticker_ = core().engine.scheduler().every(secondsBetweenIcons, [this] { popItem(); });
}

void EffectLogic::popItem() {
  // The ticker ends on the first tick that finds the queue empty, and the next gain starts a new
  // one.
  if (itemList_.empty()) return ticker_.cancel();
  const Row* item = templates().get("Item", itemList_.front());
  itemList_.pop_front();
  if (!item) return;
  // It falls onto the last item of the unfolded menu, or else onto the control button.
  const Node* target = menu_.isOpen() ? menu_.leftmost() : nullptr;
  // The target's position is relative to the menu, so the two are added.
  const Point landing = menu_.position() + (target ? target->position() : Point{});
  core().layers.pop().add<PopupImage>(ItemLogic::getIcon(*item)).at(landing.x, landing.y + 100);
}

}  // namespace zumel
