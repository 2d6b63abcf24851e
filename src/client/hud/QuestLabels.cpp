/*
 * Turns a quest's appearance in the record, or its removal, into a floating text.
 */
#include "client/hud/QuestLabels.h"

#include "client/core/EventNames.h"
#include "ui/Popups.h"

namespace zumel {

QuestLabels::QuestLabels(Core& core) : Module(core) {
  watch(EventConfig::b_quest, [this, &core](const Event& change) {
    // Progress within a quest has both values set and passes without a text.
    if (change.value.isNull() == change.old.isNull()) return;
    const char* text = change.old.isNull() ? "接受任务" : "任务完成";
    core.mainView->add<LabelEffect>(text).at(winSize().center() + Point{0, 100});
    core.screens.close("NpcPanel");
  });
}

}  // namespace zumel
