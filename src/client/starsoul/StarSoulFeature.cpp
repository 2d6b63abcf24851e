/*
 * Joins the star-soul screens to the rest of the client when the feature is built: tooltips, row
 * cells, the astrology screen and the ways to open it. The sheet's tab and the worn tooltip share
 * `shown`, so a request concerns the member whose page is on view.
 */
#include "client/starsoul/StarSoulFeature.h"

#include "client/character/CharacterFeature.h"
#include "client/item/ItemFeature.h"
#include "client/starsoul/GuideSteps.h"
#include "client/starsoul/WainGetPanel.h"
#include "client/starsoul/WainPanel.h"
#include "client/starsoul/WainScrollCell.h"
#include "client/starsoul/WainTooltips.h"
#include "ui/ScrollPanel.h"

namespace zumel {

StarSoulFeature::StarSoulFeature(Core& core, ItemFeature& items, CharacterFeature& character)
    : Module(core), shown(core), astrology(core, items.starSouls), service_(core, items.tooltips) {
  items.tooltips.add<WainTooltip>(ItemPlace::Bag, ItemKind::StarSoul, items.starSouls, shown);
  items.tooltips.add<WainOnTooltip>(ItemPlace::Worn, ItemKind::StarSoul, items.starSouls, shown);
  core.cells.add("WainScrollCell", rowsOf<WainScrollCell>(items.logic, items.tooltips));
  core.screens.add<WainGetPanel>("WainGetPanel", items.starSouls, astrology);

  // The tab is built once, and keeps its pages and listeners while the sheet shows other things.
  character.sheetGuests.starSouls = [this, &items, &core](Node& place) {
    // CharPanel is fetched at the first showing, not at registration; later calls add the same
    // node to the place they are given.
    if (!tab_) {
      tab_ = Node::share(new WainPanel(core, items, core.screens.get<CharPanel>(), shown));
      core.anchors.add("WainPanel", *tab_);
    }
    place.addChild(tab_);
  };

  // Opening from the menu raises two tutorial steps; the panel script's way in raises none.
  core.menuHandlers.add("openWainGetPanel", [this, &core] {
    core.screens.open("WainGetPanel");
    showGuide(GuideConfig::wain_get);
    showGuide(GuideConfig::wain_open);
  });
  core.panelScript.add("wainGet", [&core](auto&) { core.screens.open("WainGetPanel"); });
}

}  // namespace zumel
