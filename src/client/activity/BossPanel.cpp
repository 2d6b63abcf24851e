/*
 * Shows the world boss's hit points, ranking and rewards, and sends the player's attack and claim.
 * Two streams of data feed it. A status arrives through onBossRank, which fills the labels, stores
 * isDead_ and raises BossDead so that showEnd redraws the end mark. The rewards come from the
 * record's b_boss field, which boxShake reads at construction and after each change. A claim spans
 * both sides: get notes the sum and asks the server, and boxShake announces it once the rewards
 * have gone.
 */
#include "client/activity/BossPanel.h"

#include <cmath>

#include "base/Log.h"
#include "base/NumberText.h"
#include "client/activity/ActivityLogic.h"
#include "client/activity/EventNames.h"
#include "client/activity/WorldBossLogic.h"
#include "client/core/MessageService.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "net/rpc/WorldBoss.h"
#include "ui/Boxes.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Frames.h"
#include "ui/Language.h"
#include "ui/Pictures.h"
#include "ui/ProgressBar.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

struct RewardKind {
  const char* key;
  const char* label;
};
// The order here is the order of the lines on the screen: the constructor makes one label for each
// kind, and boxShake pairs label and key by index.
constexpr RewardKind rewardKinds[] = {{"first", "首击奖励："},
                                      {"kill", "击杀奖励："},
                                      {"rank", "排名奖励："},
                                      {"hurt", "伤害奖励："}};

// The boss with its bar above and its attack below; the ranking and the rewards in two boxes on the
// right, their lines from one left edge.
constexpr Point barPlace{-200, 140}, bossPlace{-200, -40};
constexpr double boxesX = 245, linesLeft = 85;
// Ten lines at a step of 22 span 198 from first to last, which must fit the ranking box of height
// 300; four reward lines at 30 span 90 in a box of 180.
constexpr Column rankingLines{{linesLeft, 116}, 22};
constexpr Column rewardLines{{linesLeft, -166}, 30};

// Fractions are cut off, not rounded: 1234.9 is told as 1234.
std::string amount(double value) { return LanguageCN::getNumberString(std::floor(value)); }

}  // namespace

BossRulePanel::BossRulePanel(Core& core) : Panel(core, "BossRulePanel", Reopen::Closes) {
  addTitleFrame({600, 260}, {.title = "奖励说明"});
  add<Label>(20,
             "1.对BOSS造成总伤害前10的玩家可获得额外奖励\n"
             "2.完成对BOSS的第一击和最后一击均可获得丰厚奖励")
      .boxed(540, 100)
      .anchored(0, 1)
      .at(-270, 40);
}

BossPanel::BossPanel(Core& core, const ActivityLogic& activities, const WorldBossLogic& worldBoss)
    : Panel(core, "BossPanel", Reopen::Closes), activities_(activities), worldBoss_(worldBoss) {
  addFullFrame();
  anchor("ruleBtn", add<Button>(ButtonLook::plain(), "奖励说明")).at(-110, 188).onTap([&core] {
    core.screens.open("BossRulePanel");
  });

  add<Sprite>(uiPicture("boss", "back")).at(-200, -50);
  add<Label>(20, "活动时间: 19:00 ~ 20:00").colored(ColorConfig::yellow).at(-310, 188);
  bar_ = &add<ProgressBar>(skin("loadingProgress"), skin("loadingProgressBack"), 15, 420);
  bar_->at(barPlace);
  barLabel_ = &add<Label>(18).outlined().at(barPlace);
  add<Sprite>(uiPicture("boss", "boss")).at(bossPlace);
  end_ = &add<Sprite>(uiPicture("boss", "text")).at(bossPlace);
  box_ = &anchor("box", add<Button>(ButtonLook{uiPicture("boss", "box")}));
  box_->at(-20, -150).onTap([this] { get(); });
  anchor("attackBtn",
         add<Button>(ButtonLook{uiPicture("boss", "attack1"), uiPicture("boss", "attack2")}))
      .at(-200, -240)
      .onTap([this] { enter(); });

  add<InnerBox>(Box::sunken, Size{350, 300}).at(boxesX, 45);
  add<Label>(20, "伤害排名").colored(ColorConfig::yellow).at(boxesX, 175);
  own_ = &add<Label>(18).colored(ColorConfig::green).anchored(0, 0.5).at(linesLeft, 149);
  add<ScaleSprite>(skin("split"), Insets{1, 0}).sized(320, 2).at(boxesX, 134);
  // The labels are made once, one for each place; onBossRank indexes them up to the same constant
  // and only changes their texts.
  for (int line = 0; line < places; ++line) {
    lines_.push_back(&add<Label>(18).anchored(0, 0.5).at(rankingLines.row(line)));
  }

  add<InnerBox>(Box::sunken, Size{350, 180}).at(boxesX, -205);
  add<Label>(20, "奖励").colored(ColorConfig::yellow).at(boxesX, -135);
  for (size_t kind = 0; kind < std::size(rewardKinds); ++kind) {
    rewards_.push_back(&add<Label>(18).anchored(0, 0.5).at(rewardLines.row(kind)));
  }

  watch(EventConfig::BossDead, [this] { showEnd(); });
  watch(EventConfig::b_boss, [this] { boxShake(); });
  showEnd();
  boxShake();
}

void BossPanel::reset(const Value&) {
  // The answer comes later through onBossRank. Until then showEnd draws the state of the last
  // status, or a living boss if there has been none.
  worldBoss_.getStatus();
  showEnd();
}

// A shorter ranking than the last leaves no lines of the last behind.
void BossPanel::onBossRank(const Value::List& ranking, const Value& own, int dead, double current,
                           double maximum) {
  own_->setText(own.has("value") ? "您的伤害：" + amount(own["value"].number()) : "");
  for (int place = 1; place <= places; ++place) {
    const size_t index = place - 1;
    lines_[index]->setText(index < ranking.size()
                               ? std::to_string(place) + "." + ranking[index]["name"].text() + " " +
                                     amount(ranking[index]["value"].number())
                               : "");
  }

  // A last blow can take the hit points below zero; the label and the bar then both show 0.
  const double cur = std::max(0.0, current);
  if (maximum <= 0) logPrint("BossPanel: a boss without hit points", maximum);
  // A pool above its maximum, which no honest server sends, fills the bar and no more.
  const int percent =
      maximum > 0 ? static_cast<int>(std::min(100.0, std::floor(cur * 100 / maximum))) : 0;
  barLabel_->setText("当前血量：" + amount(cur) + "/" + amount(std::max(0.0, maximum)) + "(" +
                     std::to_string(percent) + "%)");
  bar_->setProgress(percent, 100);
  // This must be stored before the event is raised, since the watcher of BossDead runs showEnd,
  // which reads it.
  isDead_ = dead;
  core().events.dispatch(EventConfig::BossDead);
}

void BossPanel::showEnd() { end_->setVisible(isDead_ == 1); }

void BossPanel::enter() const {
  // Both refusals are decided here without a request, death first: a boss killed within its window
  // is reported as dead, not as out of time.
  if (isDead_ == 1) return showMessage(MessageService::client_boss_dead);
  if (!activities_.isActTime(activityId)) return showMessage(MessageService::client_boss_outTime);
  worldBoss_.attack();
}

// The gold is told once the server has paid it, that is when the rewards have gone.
void BossPanel::get() {
  const Value& waiting = player().get("b_boss");
  if (waiting.map().empty()) return showMessage(MessageService::client_boss_getted);
  double sum = 0;
  // The sum covers every entry of the map, also a kind that has no line on the screen: 500 for
  // first and 2000 for rank make 2500.
  for (const auto& [kind, entry] : waiting.map()) sum += entry["value"].number();
  // The sum is noted before the request goes out, because by the time the rewards are gone from
  // the record it can no longer be worked out.
  claimed_ = sum;
  request(RPC::bossReward);
}

void BossPanel::boxShake() {
  const Value& waiting = player().get("b_boss");
  const bool any = !waiting.map().empty();
  for (size_t kind = 0; kind < rewards_.size(); ++kind) {
    // A kind that is missing from the record, or has no value, shows the word for none, so a line
    // never keeps an old amount.
    const Value& entry = waiting[rewardKinds[kind].key];
    rewards_[kind]->setText(
        std::string(rewardKinds[kind].label) +
        (any && entry.has("value") ? "金币" + numberText(entry["value"].number()) : "无"));
  }
  box_->setVisible(any);
  box_->shake(any);
  // While rewards still wait, the noted sum is kept. Clearing it after the message keeps later
  // changes of b_boss from announcing the same gold again, and without a press here nothing is
  // announced.
  if (!any && claimed_) {
    core().messages.showMessage("获得" + numberText(*claimed_) + "金币");
    claimed_.reset();
  }
}

}  // namespace zumel
