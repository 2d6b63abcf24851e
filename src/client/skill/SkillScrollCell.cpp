/*
 * Fills a list page with the same cells as the skill screen's grid, bound to that screen's panel
 * so that both share one choice, and refills them when the skill records change.
 */
#include "client/skill/SkillScrollCell.h"

#include "client/skill/SkillPanel.h"

namespace zumel {

SkillScrollCell::SkillScrollCell(Core& core, SkillPanel& panel)
    : ScrollCell(core.engine),
      Module(core),
      cellContainer_(add<CellContainer<SkillCell>>(SkillLayout(), panel).autoBackground()) {
  cellContainer_.at(35, 10);
  for (const auto event : {EventConfig::b_skill, EventConfig::b_activeSkill}) {
    watch(event, [this] { refill(); });
  }
  refill();
}

void SkillScrollCell::refill() {
  cellContainer_.setDataList(LearnSkillLogic(templates(), player()).generateSkillDataList());
}

}  // namespace zumel
