/*
 * Shows the player's daily quests as cards with the details and actions of the selected one.
 * refreshCards turns the record into cards and hands one to select, which sets selected_, the
 * shared selection and the detail lines together. The two buttons act on selected_ by a request to
 * the server or by the quest's own script, and the outcome returns as a change of the watched
 * record fields.
 */
#include "client/quest/DailyQuestPanel.h"

#include "client/core/EventNames.h"
#include "client/quest/EventNames.h"
#include "client/quest/GuideSteps.h"
#include "client/quest/QuestScoreComp.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Quest.h"
#include "ui/Boxes.h"
#include "ui/Frames.h"
#include "ui/Language.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"
#include "ui/UIUtil.h"

namespace zumel {
namespace {

ButtonLook buttonLook() { return ButtonLook::common("panelBtn01", "panelBtn02"); }

}  // namespace

DailyQuestPanel::DailyQuestPanel(Core& core, const QuestLogic& quests)
    : Panel(core, "DailyQuestPanel", Reopen::Stays, Cleanup::No), quests_(quests) {
  addFullFrame({.title = "日常任务"});
  buildScore();
  cellContainer_ = &add<CellContainer<DailyQuestCell>>(
      TileLayout(3, {630, 260}), core, chosen_, [this](DailyQuestCell& card) { select(&card); });
  anchor("cellContainer", *cellContainer_).at(-315, -138);
  buildCount();
  buildDetails();

  // refreshCards fills the card container and, through select, the detail labels and the button,
  // so it is first called after all of them are built.
  watch(EventConfig::b_quest, [this] { refreshCards(); });
  refreshCards();
  // The count matters to the details only while no card is selected: when it falls from 1 to 0,
  // the line changes from quests still to come to all done.
  watch(EventConfig::dailyQuestNum, [this] {
    if (!selected_) select(nullptr);
  });
}

void DailyQuestPanel::buildScore() {
  add<Sprite>(skin("box")).at(-300, 222);
  add<Label>(18, "积分").colored(ColorConfig::heading).at(-338, 222);
  auto& score = add<Label>(18).at(-278, 222);
  // Captures the label by reference and is copied into the watch, so it stays usable after this
  // method returns.
  const auto refresh = [this, &score] { score.setText(player().text("questScore") + "/100"); };
  watch("questScore", refresh);
  refresh();

  auto& bar = add<QuestScoreComp>(core()).at(-98, 166);
  add<Button>(buttonLook(), "领取").at(345, 162).onTap([&bar] { bar.openBox(); });
}

void DailyQuestPanel::buildCount() {
  add<InnerBox>(Box::sunken, Size{207, 150}).at(-316, -213);
  auto& row = add<Group>().at(-408, -213);
  row.add<Label>(20, "日常任务剩余 ").anchored(0, 0.5);
  auto& count = row.add<Label>(20).colored(ColorConfig::green).anchored(0, 0.5);
  row.add<Label>(20, " 次").anchored(0, 0.5);
  const auto refresh = [this, &row, &count] {
    count.setText(player().text("dailyQuestNum"));
    // The number changes width, as from 10 to 9, so the three labels are set side by side again
    // after each new text.
    UIUtil::stackChildren(row);
  };
  watch(EventConfig::dailyQuestNum, refresh);
  refresh();
}

void DailyQuestPanel::buildDetails() {
  add<ScaleSprite>(DailyQuestCell::plate, 14).sized(624, 150).at(108, -213);
  add<Label>(20, "【任务描述】").colored(ColorConfig::brown).anchored(0, 0.5).at(-192, -164);
  grade_ = &add<Label>(20).anchored(0, 0.5).at(-192, -196);
  text_ = &add<Label>(20).colored(ColorConfig::brown).anchored(0, 0.5).at(-108, -196);
  // Shares its place with grade_; select shows one or the other.
  none_ = &add<Label>(20).colored(ColorConfig::brown).anchored(0, 0.5).at(-192, -196);
  submitButton_ = &anchor("submitButton", add<Button>(buttonLook(), "完成任务"));
  submitButton_->at(175, -250).onTap([this] { submit(); });
  anchor("moneySubmitButton", add<Button>(buttonLook(), "钻石完成")).at(330, -250).onTap([this] {
    moneySubmit();
  });
}

void DailyQuestPanel::refreshCards() {
  std::vector<DailyQuest> cards;
  for (const auto& [set, record] : player().get("b_quest").map()) {
    const Row* quest = templates().get("Quest", record["questID"]);
    // Quests that the templates do not know are passed over, and so are the traceable ones, which
    // the mission panel lists.
    if (quest && !QuestLogic::traceable(*quest)) cards.push_back({quest, record["color"].text()});
  }
  cellContainer_->setDataList(cards);
  // Selecting anew after each change keeps a quest that has left the record from staying selected.
  select(cards.empty() ? nullptr : cellContainer_->getCell(1));
}

void DailyQuestPanel::select(const DailyQuestCell* card) {
  // Points at the template's row and not into the card, so it does not depend on what the card is
  // given later.
  selected_ = card ? card->data().quest : nullptr;
  chosen_.select(selected_ ? std::optional(selected_->id()) : std::nullopt);
  for (Node* part : std::initializer_list<Node*>{grade_, text_}) part->setVisible(card);
  // Without a card the two buttons have nothing to act on; the line says why.
  none_->setVisible(!card);
  if (!card) {
    none_->setText(player().integer("dailyQuestNum") > 0 ? "暂无日常任务, 随主线任务推进开启"
                                                         : "今日日常任务已全部完成");
    return;
  }

  const Id& grade = card->data().grade;
  grade_->colored(card->data().color()).setText("【" + Language::getColorText(grade) + "】");
  text_->setText(quests_.getSciptSubmitText(selected_->id()));
  // The caption follows the same test as submit, so that it names what a tap will do.
  submitButton_->setLabel(quests_.isSubmitable(selected_->id()) ? "完成任务" : "任务寻路");
}

void DailyQuestPanel::submit() {
  if (!selected_) return;
  if (quests_.isSubmitable(selected_->id())) {
    // Nothing is changed here; the cards move when b_quest does.
    request(RPC::completeDailyQuest, selected_->id());
  } else if (selected_->has("traceReq1")) {
    // A quest that is not ready closes the panel and runs its trace script. Without such a script
    // the tap does nothing.
    close();
    runScript(selected_->text("traceReq1"));
  }
}

void DailyQuestPanel::moneySubmit() {
  // The guide step is raised even when no quest is selected; only the request needs one.
  showGuide(GuideConfig::daily_close);
  if (selected_) request(RPC::completeDailyQuestM, selected_->id());
}

}  // namespace zumel
