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

// It goes by itself once its offer is stale: the item has been worn, sold or moved, or the slot
// that it was for holds something now.
class PopupEquip : public Prompt {
 public:
  PopupEquip(GuideLogic& guide, const Row& item, std::string equipSlot, Id bagSlot)
      : Prompt(guide.core(), &Prompts::newEquip, "equip"),
        guide_(guide),
        itemId_(item.id()),
        equipSlot_(std::move(equipSlot)),
        bagSlot_(std::move(bagSlot)) {
    add<Sprite>(ItemLogic::getIcon(item)).at(0, -8);
    for (const auto event : {EventConfig::b_bag, EventConfig::b_equip}) {
      watch(event, [this] {
        if (!isStale()) return;
        core().prompts.newEquip = false;
        // Taking the prompt off the screen ends it, so nothing of it is read afterwards.
        GuideLogic& guide = guide_;
        removeFromParent();
        // The trace waited for the prompt, as it would for a tap.
        guide.questTraceTick();
      });
    }
  }

 private:
  bool isStale() const {
    return player().get("b_bag", bagSlot_)["id"].text() != itemId_ ||
           player().get("b_equip").has(equipSlot_);
  }

  void close() override {
    removeFromParent();
    if (!isStale()) request(RPC::equipOn, bagSlot_);
    guide_.questTraceTick();
  }

  GuideLogic& guide_;
  Id itemId_;
  std::string equipSlot_;
  Id bagSlot_;
};

}  // namespace

EquipTipLogic::EquipTipLogic(Core& core, GuideLogic& guide) : Module(core), guide_(guide) {
  watch(EventConfig::b_bag, [this](const Event& change) { showEquipTip(change); });
}

void EquipTipLogic::showEquipTip(const Event& change) const {
  if (change.slot.empty() || change.swapped || change.value.isNull()) return;
  const Row* equip = templates().find("Equip", change.value["id"]);
  if (!equip || player().get("b_equip").has(equip->text("type"))) return;
  if (const Row* item = templates().get("Item", equip->id())) {
    core().layers.pop().add<PopupEquip>(guide_, *item, equip->text("type"), change.slot);
  }
}

}  // namespace zumel
