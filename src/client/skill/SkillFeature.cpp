/*
 * Registers the skill screens by name and wires the ways into them: menu entries, which also show
 * a guide step, panel scripts, which only open, and a cell type for scrolling lists. The handlers
 * hold the core's screens rather than a panel, and reach a panel by name or type when they run.
 */
#include "client/skill/SkillFeature.h"

#include "client/guide/EventNames.h"
#include "client/skill/SkillPanel.h"
#include "client/skill/SkillScrollCell.h"
#include "client/skill/UltiPanel.h"
#include "client/skill/UltiResPanel.h"

namespace zumel {

SkillFeature::SkillFeature(Core& core) : Module(core) {
  Screens& screens = core.screens;
  screens.add<SkillPanel>("SkillPanel");
  screens.add<UltiPanel>("UltiPanel");
  screens.add<UltiResPanel>("UltiResPanel");

  core.menuHandlers.add("openSkillPanel", [this, &screens] {
    screens.open("SkillPanel");
    showGuide(GuideConfig::skill_select);
  });
  core.menuHandlers.add("openUltiResPanel", [this, &screens] {
    screens.open("UltiResPanel");
    showGuide(GuideConfig::ultiRes_get);
  });
  // Its slots choose on the skill screen, which is built for the first such page.
  core.cells.add("SkillScrollCell",
                 CellType<int>{SkillScrollCell::cellSize,
                               [&core](Node& list) -> std::shared_ptr<ScrollCell> {
                                 return list.make<SkillScrollCell>(core,
                                                                   core.screens.get<SkillPanel>());
                               },
                               [](ScrollCell& page, const int& number) {
                                 // The downcast holds because the factory above makes nothing but
                                 // SkillScrollCell pages.
                                 static_cast<SkillScrollCell&>(page).onUpdate(number);
                               }});
  core.panelScript.add("skill", [&screens](const ScriptCall&) { screens.open("SkillPanel"); });
  core.panelScript.add("ulti", [&screens](const ScriptCall&) { screens.open("UltiPanel"); });

  const auto skills = [&screens]() -> SkillPanel& { return screens.get<SkillPanel>(); };
  // Opening the screen starts at the first slot, so only a screen that is built needs to hear.
  watch(EventConfig::SkillPromptTapped, [skills, &screens](const Event& prompt) {
    // This moves the key alone. The details are drawn by SkillPanel::select, which runs when
    // onAdvanceSkill selects that slot's cell again.
    if (screens.isBuilt("SkillPanel")) skills().selectedIndex.select(prompt.value.integer());
  });
}

}  // namespace zumel
