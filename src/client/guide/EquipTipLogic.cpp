/*
 * Each change of a bag slot is checked by showEquipTip(), which adds a prompt over the screens if
 * the item could fill an empty equipment slot. The prompt remembers the item's id and bag slot,
 * and compares them with the bag again when it closes.
 */
#include "client/guide/EquipTipLogic.h"

#include "client/core/Layers.h"
#include "client/guide/GuideLogic.h"
#include "client/guide/Prompt.h"
#include "client/item/EventNames.h"
#include "client/item/ItemLogic.h"
#include "engine/Sprite.h"
#include "net/rpc/Equipment.h"

namespace zumel {
namespace {

class PopupEquip : public Prompt {
 public:
  PopupEquip(GuideLogic& guide, const Row& item, Id bagSlot)
      : Prompt(guide.core(), &Prompts::newEquip, "equip"),
        guide_(guide),
        itemId_(item.id()),
        bagSlot_(std::move(bagSlot)) {
    add<Sprite>(ItemLogic::getIcon(item)).at(0, -8);
  }

 private:
  // The item may have been worn, sold or moved since: the slot would put on whatever holds it now.
  bool isStale() const { return player().get("b_bag", bagSlot_)["id"].text() != itemId_; }

  void close() override {
    removeFromParent();
    if (!isStale()) request(RPC::equipOn, bagSlot_);
    guide_.questTraceTick();
  }

  GuideLogic& guide_;
  Id itemId_;
  Id bagSlot_;
};

}  // namespace

EquipTipLogic::EquipTipLogic(Core& core, GuideLogic& guide) : Module(core), guide_(guide) {
  watch(EventConfig::b_bag, [this](const Event& change) { showEquipTip(change); });
}

void EquipTipLogic::showEquipTip(const Event& change) const {
  // Passes over a push of the whole bag, an item that was merely swapped, and a slot that has just
  // been emptied.
  if (change.slot.empty() || change.swapped || change.value.isNull()) return;
  const Row* equip = templates().find("Equip", change.value["id"]);
  if (!equip || player().get("b_equip").has(equip->text("type"))) return;
  if (const Row* item = templates().get("Item", equip->id())) {
    core().layers.pop().add<PopupEquip>(guide_, *item, change.slot);
  }
}

}  // namespace zumel
