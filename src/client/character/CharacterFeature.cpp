/*
 * Connects the party's attributes, the sheet and the equipment tooltips to the rest of the client.
 * The constructor registers the screens and tooltips, then the menu and script commands that open
 * them.
 */
#include "client/character/CharacterFeature.h"

#include "client/character/CharSelectPanel.h"
#include "client/character/EquipTooltips.h"
#include "client/character/GuideSteps.h"
#include "client/item/ItemFeature.h"

namespace zumel {

CharacterFeature::CharacterFeature(Core& core, ItemFeature& items)
    : Module(core), properties(core), sheetMember(core) {
  // The sheet holds `sheetGuests` by reference, so a feature may fill it in later, and this object
  // must outlive the sheet's use of it.
  core.screens.add<CharPanel>("CharPanel", items, properties, sheetGuests, sheetMember);
  core.screens.add<CharSelectPanel>("CharSelectPanel");
  items.tooltips.add<EquipTooltip>(ItemPlace::Bag, ItemKind::Equipment, sheetMember);
  items.tooltips.add<EquipOnTooltip>(ItemPlace::Worn, ItemKind::Equipment, sheetMember);

  core.menuHandlers.add("openCharPanel", [this, &core] {
    core.screens.open("CharSelectPanel");
    showGuide(GuideConfig::char_select2);
  });
  core.panelScript.add("bag", [this](auto&) { toggleSheet(CharPanel::CharacterTab).openBag(); });
  core.panelScript.add("train",
                       [this](auto&) { toggleSheet(CharPanel::CharacterTab).openTrain(); });
  core.panelScript.add("wain", [this](auto&) { toggleSheet(CharPanel::StarSoulTab); });
}

// Opens the sheet before choosing the tab and returns it, so that the "bag" and "train" commands
// can go on to pick the view on the right.
CharPanel& CharacterFeature::toggleSheet(CharPanel::Tab tab) const {
  auto& sheet = core().screens.get<CharPanel>();
  sheet.open();
  sheet.selectPage(tab);
  return sheet;
}

}  // namespace zumel
