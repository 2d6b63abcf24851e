/*
 * Wires the growth screens into the rest of the client: it registers panels, gem tooltips, menu
 * and script openers, and places the training page on the character sheet. The gem choice is owned
 * here because the equipment screen and the gem bag's tooltip both work on it, one choosing and
 * the other reading. Changes in the equipment records also pass through here, to announce gems set
 * or removed.
 */
#include "client/growth/GrowthFeature.h"

#include "client/character/CharacterFeature.h"
#include "client/core/Layers.h"
#include "client/growth/EquipPanel.h"
#include "client/growth/EventNames.h"
#include "client/growth/GemCompoPanel.h"
#include "client/growth/GemTooltips.h"
#include "client/growth/GuideSteps.h"
#include "client/growth/TrainPanel.h"
#include "client/item/ItemFeature.h"
#include "ui/Popups.h"

namespace zumel {

GrowthFeature::GrowthFeature(Core& core, ItemFeature& items, CharacterFeature& character)
    : Module(core) {
  trainPanel_ = Node::share(new TrainPanel(core, character.sheetMember));
  trainPanel_->addAnchors();
  // One page is created up front and lent to the sheet; open runs at each placing, to draw the
  // values as they are by then.
  character.sheetGuests.training = [this](Node& place) {
    place.addChild(trainPanel_);
    trainPanel_->open();
  };

  core.screens.add<EquipPanel>("EquipPanel", items, gemChoice);
  core.screens.add<GemCompoPanel>("GemCompoPanel", items);
  items.tooltips.add<GemTooltip>(ItemPlace::Bag, ItemKind::Gem, gemChoice);
  items.tooltips.add<GemOnTooltip>(ItemPlace::Worn, ItemKind::Gem);
  items.tooltips.add<GemInfoTooltip>(ItemPlace::Display, ItemKind::Gem);

  core.menuHandlers.add("openStrengthenPanel", [this] {
    openEquipPanel(EquipPanel::StrengthenTab);
    for (const auto step : {GuideConfig::equip_select, GuideConfig::equipCreate_select,
                            GuideConfig::gemPanel_select}) {
      showGuide(step);
    }
  });
  for (const auto& [name, tab] : {std::pair{"strengthen", EquipPanel::StrengthenTab},
                                  {"equipCreate", EquipPanel::CreateTab},
                                  {"gem", EquipPanel::GemTab}}) {
    // The tab is copied into the handler, since the pair it comes from is gone once the loop moves
    // on.
    core.panelScript.add(name, [this, tab = tab](auto&) { openEquipPanel(tab); });
  }

  watch(EventConfig::b_equip, [this](const Event& change) { showGemEffect(change); });
  watch(EventConfig::b_petEquip, [this](const Event& change) { showGemEffect(change); });
}

GrowthFeature::~GrowthFeature() = default;

// Opening toggles, as every opener of a screen does; the tab changes either way.
EquipPanel& GrowthFeature::openEquipPanel(int tab) const {
  auto& screen = core().screens.get<EquipPanel>();
  screen.open();
  screen.selectPage(tab);
  return screen;
}

void GrowthFeature::showGemEffect(const Event& change) const {
  if (change.slot.empty()) return;
  // Only the counts are compared: 2 gems becoming 3 tells of a setting, 3 becoming 2 of a removal,
  // and an equal number stays silent.
  const size_t before = change.old["gems"].size(), after = change.value["gems"].size();
  if (before == after) return;
  core()
      .layers.pop()
      .add<PopupLabel>(after > before ? "镶嵌成功" : "摘除成功")
      .at(winSize().center());
}

}  // namespace zumel
