/*
 * Keeps the menus' badges and shine in step with the player's record. start() pairs each rule with
 * the events that can change its result, and follow() also runs it at once for the state at entry.
 * Rules find their button by anchor each time, so one that is not there is passed over. The two
 * reward counts are kept in fields, since the menu's badge shows their sum.
 */
#include "client/guide/MarkLogic.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/NumberText.h"
#include "client/character/EventNames.h"
#include "client/core/EventNames.h"
#include "client/guide/EventNames.h"
#include "rules/LearnSkillLogic.h"
#include "rules/VipLogic.h"
#include "ui/Attention.h"

namespace zumel {
namespace {

constexpr const char* skillItem = "MainMenuToy.3";
constexpr const char* rideItem = "MainMenuToy.4";
constexpr const char* constellationItem = "MainMenuToy.6";
constexpr const char* pearlItem = "MainMenuToy.20";
constexpr const char* appleItem = "NewsMenu.10";
constexpr const char* summonItem = "NewsMenu.11";
constexpr const char* rewardItem = "NewsMenu.12";

constexpr double superSummonSeconds = 72 * 3600;
constexpr int aliveBoxCount = 4;

}  // namespace

// Null both when nothing stands at the anchor and when what stands there is no Attention, so
// callers need one check.
Attention* findButton(const Core& core, std::string_view anchor) {
  return dynamic_cast<Attention*>(core.anchors.find(anchor));
}

void beckon(const Core& core, std::string_view anchor, bool on) {
  Attention* button = findButton(core, anchor);
  // A button already in the wanted state is left alone, so callers may repeat the call freely, as
  // GoalLogic does.
  if (!button || button->shining() == on) return;
  button->shine(on);
  button->shake(on);
}

// The free diamonds may be announced while the screens are still being built.
MarkLogic::MarkLogic(Core& core) : Module(core) {
  watch(EventConfig::DiamondReady, [&core] { beckon(core, "MainUI.diaBtn", true); });
  watch(EventConfig::DiamondWait, [&core] { beckon(core, "MainUI.diaBtn", false); });
}

void MarkLogic::start() {
  using namespace EventConfig;
  // Must come before the rules for login and activity rewards: their first run already raises this
  // event.
  watch(rewardNum, [this] { showNum(rewardItem, loginRewards_ + aliveBoxes_); });

  follow({appleNum}, [this] { showUsesLeft(appleItem, "apple", appleNum); });
  follow({level, skillMoney, b_skill}, [this] {
    showHint(skillItem, LearnSkillLogic(templates(), player()).hasSkillCanAdvance());
  });
  follow({b_petExchange}, [this] { showNum(summonItem, freeSummons()); });
  follow({dragonNum}, [this] { showNum(pearlItem, player().integer(dragonNum)); });
  follow({sevenReward},
         [this] { beckon(core(), "MainUI.sevenBtn", player().number(sevenReward) == 0); });
  follow({rideNum}, [this] { showUsesLeft(rideItem, "ride", rideNum); });
  follow({loginReward}, [this] {
    showRewards("RewardPanel.btn2", loginRewards_, player().number(loginReward) == 0);
  });
  follow({alive, aliveOpen}, [this] { showAliveMark(); });
  // Only opening the constellations takes this one away.
  follow({holyMoney}, [this] {
    if (canConstellationRise()) showHint(constellationItem, true);
  });
}

// The rule must not depend on which event came, since it is called without one.
void MarkLogic::follow(std::initializer_list<std::string_view> events,
                       const std::function<void()>& rule) {
  for (const std::string_view event : events) watch(event, rule);
  rule();
}

void MarkLogic::showNum(std::string_view anchor, int count) const {
  if (Attention* button = findButton(core(), anchor)) button->showNum(count);
}

void MarkLogic::showHint(std::string_view anchor, bool shown) const {
  if (Attention* button = findButton(core(), anchor)) {
    button->showMark(shown);
    button->shine(shown);
  }
}

void MarkLogic::showUsesLeft(std::string_view anchor, const Id& allowance,
                             std::string_view used) const {
  // Without the button the allowance need not be worked out. With 5 uses allowed and 2 used, the
  // badge shows 3.
  if (!findButton(core(), anchor)) return;
  const double allowed = VipLogic::getLevelValue(templates(), player(), allowance);
  showNum(anchor, toInt(allowed - player().number(used)));
}

void MarkLogic::showRewards(std::string_view tab, int& shown, int count) {
  // The count is stored before the event goes out, because the listener adds up both fields.
  showNum(tab, shown = count);
  core().events.dispatch(EventConfig::rewardNum);
}

void MarkLogic::showAliveMark() {
  const Row* scores = templates().find("DailyScore", "alive");
  if (!scores) return;
  int reached = 0;
  for (int box = 1; box <= aliveBoxCount; ++box) {
    // Each comparison adds 1 or 0. With three scores reached and one box opened, the tab shows 3 -
    // 1 = 2.
    reached += scores->number("score" + std::to_string(box)) <= player().number("alive");
  }
  showRewards("RewardPanel.btn1", aliveBoxes_, toInt(reached - player().number("aliveOpen")));
}

// Each entry is a count, but for "super": the time at which that summon was last used.
int MarkLogic::freeSummons() const {
  double count = 0;
  for (const auto& [kind, value] : player().get("b_petExchange").map()) {
    // "super" adds 1 once 72 hours, or 259200 seconds, have passed since that time, and 0 before.
    // The other kinds add their own count.
    count += kind == "super" ? core().clock.seconds() - value.number() >= superSummonSeconds
                             : value.number();
  }
  return toInt(count);
}

// Each entry maps a track to its level, and one track that can rise is enough. Track "2" at level
// 4 looks in row 5 under "cost2".
bool MarkLogic::canConstellationRise() const {
  return std::ranges::any_of(player().get("b_holywar").map(), [this](const auto& track) {
    const double level = track.second.number();
    const Row* next = templates().find("Holywar", toInt(level + 1));
    // No row for the next level means that the track is at its top. A track may not pass the
    // player: at player level 5, one at level 4 can rise and one at 5 cannot.
    return next && level < player().level() &&
           next->number("cost" + track.first) < player().number("holyMoney");
  });
}

}  // namespace zumel
