/*
 * Registers the constellation screen, its list rows and the two ways to open it, all at
 * construction. The menu handler also settles the entry's hint and raises a guide step, while the
 * script command just opens the screen.
 */
#include "client/holywar/HolywarFeature.h"

#include "client/guide/MarkLogic.h"
#include "client/holywar/HolywarCells.h"
#include "client/holywar/HolywarPanel.h"
#include "ui/Attention.h"
#include "ui/ScrollPanel.h"

namespace zumel {
namespace {

constexpr const char* menuEntry = "MainMenuToy.6";

}  // namespace

HolywarFeature::HolywarFeature(Core& core) : Module(core) {
  Screens& screens = core.screens;
  screens.add<HolywarPanel>("HolywarPanel");
  core.cells.add("ConstellationCell", rowsOf<ConstellationCell>(core));
  core.cells.add("HolywarScrollCell", rowsOf<HolywarScrollCell>(core));

  // Only this takes the entry's hint away; the badges put it up.
  core.menuHandlers.add("openStarPanel", [this, &core, &screens] {
    // The button may not be found; the screen opens all the same.
    if (Attention* entry = findButton(core, menuEntry)) {
      entry->showMark(false);
      entry->shine(false);
    }
    screens.open("HolywarPanel");
    showGuide(GuideConfig::holywar_light);
  });
  core.panelScript.add("holywar", [&screens](const ScriptCall&) { screens.open("HolywarPanel"); });
}

}  // namespace zumel
