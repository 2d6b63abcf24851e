/*
 * Shows a gem with the number owned beside the gem it turns into, and asks for the composition.
 * The gem last passed to reset is remembered, so that a change in the gem bag can redraw the same
 * pair with a new count.
 */
#include "client/growth/GemCompoPanel.h"

#include "client/growth/EventNames.h"
#include "client/item/ItemFeature.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "rules/Bags.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

constexpr int gemsPerCompose = 3;

}  // namespace

GemCompoPanel::GemCompoPanel(Core& core, ItemFeature& items)
    : Panel(core, "GemCompoPanel", Reopen::Stays, Cleanup::No), items_(items) {
  addTitleFrame({480, 340}, {.title = "宝石合成"});
  // Only to be looked at: the slots take no touches.
  const auto addSlot = [&](double x) {
    auto& slot = add<CellContainer<ItemInfoCell>>(TileLayout(1, {84, 84}), items.tooltips);
    slot.autoBackground().at(x - 42, 8);
    slot.setTouchEnabled(false);
    return &slot;
  };
  low_ = addSlot(-130);
  high_ = addSlot(130);
  lowName_ = &add<Label>(20).outlined().at(-130, -10);
  highName_ = &add<Label>(20).outlined().at(130, -10);
  add<Sprite>(uiPicture("char", "arrow1")).at(0, 50);
  add<Label>(20, "消耗3颗").colored(ColorConfig::heading).at(0, 90);
  anchor("btn", add<Button>(ButtonLook::primary(), "合成")).at(0, -100).onTap([this] {
    gemCompose();
  });

  // Before the first opening the remembered id is empty, and reset returns at once.
  watch(EventConfig::b_gem, [this] { reset(id_); });
}

void GemCompoPanel::open(const Value& gemId) { isOpen() ? reset(gemId) : Panel::open(gemId); }

void GemCompoPanel::reset(const Value& gemId) {
  id_ = gemId.text();
  if (id_.empty()) return;
  const Row* gem = templates().get("Item", id_);
  const Row* kind = templates().find("Gem", id_);
  // A gem without a Gem row or a next gem leaves the right slot and its name empty.
  const Row* next = kind ? templates().find("Item", kind->text("next")) : nullptr;
  lowNum_ = bags::count(player(), bags::gem, id_);
  // The left tile carries the whole stock, not the three to be spent: with 7 owned it gets 7,
  // while the right tile gets 1.
  low_->setDataList({Value::object({{"id", id_}, {"num", lowNum_}})});
  high_->setDataList({next ? Value::object({{"id", next->id()}, {"num", 1}}) : Value()});
  lowName_->setText(gem ? gem->text("name") : "");
  highName_->setText(next ? next->text("name") : "");
}

void GemCompoPanel::gemCompose() {
  // Tests the count of the last reset: 2 gems bring the message, 3 let the request go out.
  if (lowNum_ < gemsPerCompose) return showMessage("c21");
  items_.logic.compose(id_);
}

}  // namespace zumel
