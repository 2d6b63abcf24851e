/*
 * Shows a soul's level, experience and bonus, and sends what its buttons ask. fill() lays out the
 * lines for a soul and then calls update(), which rewrites the changing texts; slot changes and
 * the server's word on an advance go straight to update(). fill() must have run before that, as it
 * creates the labels that update() writes to.
 */
#include "client/starsoul/WainTooltips.h"

#include "base/NumberText.h"
#include "client/character/SheetMember.h"
#include "client/item/ItemLogic.h"
#include "client/item/WainLogic.h"
#include "client/starsoul/GuideSteps.h"
#include "engine/Label.h"
#include "net/rpc/StarSoul.h"
#include "rules/Astrology.h"
#include "rules/property/Property.h"

namespace zumel {

WainTooltipBase::WainTooltipBase(Core& core, std::string name, const WainLogic& souls)
    : Tooltip(core, std::move(name)), souls_(souls) {}

void WainTooltipBase::fill(const Row& item) {
  color_ = ItemLogic::getColor(item.text("color"));
  // Either row may be missing: the bonus line then has no property name but still shows its
  // amount.
  const Row* kind = templates().get("Wain", item.id());
  const Row* property = kind ? Property::getTemplate(templates(), kind->text("pro1")) : nullptr;
  addDivider();
  exp_ = &addPair("星能经验：", "");
  bonus_ = &addPair((property ? property->text("dsp") : "") + "：", "");
  update(slot().item);
}

void WainTooltipBase::update(const Value& soul) {
  const auto [neededExp, bonus] = souls_.getNext(soul);
  const int level = soul["level"].integer();
  // From maxLevel on, level and experience both read Max, while the bonus stays a number. Below
  // it, a level 3 soul with 40 of 100 experience reads "Lv. 3" and "40/100".
  const bool top = level >= astrology::maxLevel;
  setHeadNote(top ? "Lv. Max" : "Lv. " + numberText(level), color_);
  exp_->setText(top ? "Max" : numberText(soul["exp"].number()) + '/' + numberText(neededExp));
  bonus_->setText('+' + numberText(bonus));
}

WainTooltip::WainTooltip(Core& core, const WainLogic& souls, const SheetMember& shown)
    : WainTooltipBase(core, "WainTooltip", souls) {
  addButton("镶嵌", [this, &shown] {
    close();
    // slot() is read after close(), so closing must leave the slot in place.
    shown.requestForMember(RPC::wainOn, RPC::petWainOn, {slot().index});
    showGuide(GuideConfig::charPanel_close3);
  });
  addButton("出售", [this] {
    close();
    request(RPC::sellWain, slot().index);
  });
  // Stays open, unlike the other two buttons, because WainService refreshes only an open tooltip
  // with the advanced soul.
  addButton("升级", [this] { request(RPC::advanceWain, "wainBag", slot().index); });
}

WainOnTooltip::WainOnTooltip(Core& core, const WainLogic& souls, SheetMember& shown)
    : WainTooltipBase(core, "WainOnTooltip", souls) {
  addButton("卸下", [this, &shown] {
    close();
    shown.requestForMember(RPC::wainOff, RPC::petWainOff, {slot().index});
  });
  // A pet's soul is named by its whole key, since no page is needed to find it.
  addButton("升级", [this] {
    const bool ofPet = slot().container == bags::petWain.container;
    request(RPC::advanceWain, ofPet ? "petWain" : "wain", slot().key);
  });
  // On another page the button would take off what someone else wears.
  keep(shown.turned.connect([this] { close(); }));
}

}  // namespace zumel
