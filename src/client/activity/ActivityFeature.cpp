/*
 * Wires the activity screens into the client. The constructor registers each panel by name,
 * together with the models and logic it works on, then adds menu handlers and panel scripts that
 * open the panels by those same names. The quiz panel and its result panel share answerResult: the
 * first fills it and the second shows it.
 */
#include "client/activity/ActivityFeature.h"

#include "client/activity/ActivityPanel.h"
#include "client/activity/ApplePanel.h"
#include "client/activity/BHPanel.h"
#include "client/activity/BossPanel.h"
#include "client/activity/GuideSteps.h"
#include "client/activity/PartyPanel.h"
#include "client/activity/SeatPanel.h"

namespace zumel {

ActivityFeature::ActivityFeature(Core& core, GuideLogic& guide)
    : Module(core),
      worldBoss_(core, [&core](const Value::List& ranking, const Value& own, int dead,
                               double current, double maximum) {
        // The panel is looked up when a ranking arrives, not here, so this callback can be set up
        // before BossPanel is registered below.
        core.screens.get<BossPanel>().onBossRank(ranking, own, dead, current, maximum);
      }) {
  core.screens.add<ActivityPanel>("ActivityPanel", activityModel, activities);
  core.screens.add<BHPanel>("BHPanel");
  core.screens.add<ApplePanel>("ApplePanel");
  core.screens.add<PartyPanel>("PartyPanel", activities);
  core.screens.add<BossPanel>("BossPanel", activities, worldBoss_);
  core.screens.add<BossRulePanel>("BossRulePanel");
  core.screens.add<SeatPanel>("SeatPanel", seats);
  core.screens.add<AnswerPanel>("AnswerPanel", answerResult);
  core.screens.add<AnswerRewardPanel>("AnswerRewardPanel", answerResult, guide);

  // The menu route also shows the lessons that point at cards, after the panel is open. The
  // "activity" script below opens the same panel without them.
  core.menuHandlers.add("openActivity", [this, &core] {
    core.screens.open("ActivityPanel");
    for (const GuideStep step : {GuideConfig::answer_select, GuideConfig::ladder_select,
                                 GuideConfig::bh_select, GuideConfig::daily_select}) {
      showGuide(step);
    }
  });
  core.menuHandlers.add("openApple", [this, &core] {
    core.screens.open("ApplePanel");
    showGuide(GuideConfig::apple_pick);
  });
  // The name given here is what a script text passes to open a panel, so it must match the design
  // data.
  core.panelScript.add("apple", [&core](auto&) { core.screens.open("ApplePanel"); });
  core.panelScript.add("activity", [&core](auto&) { core.screens.open("ActivityPanel"); });
  core.panelScript.add("answer", [&core](auto&) { core.screens.open("AnswerPanel"); });
  core.menuHandlers.add("openPartyPanel", [&core] { core.screens.open("PartyPanel"); });
  core.panelScript.add("party", [&core](auto&) { core.screens.open("PartyPanel"); });
  core.menuHandlers.add("openBossPanel", [&core] { core.screens.open("BossPanel"); });
  core.panelScript.add("boss", [&core](auto&) { core.screens.open("BossPanel"); });
  core.menuHandlers.add("openSeat", [&core] { core.screens.open("SeatPanel"); });
  core.panelScript.add("seat", [&core](auto&) { core.screens.open("SeatPanel"); });
  core.panelScript.add("bh", [&core](auto&) { core.screens.open("BHPanel"); });
}

}  // namespace zumel
