/*
 * Shows the stage's records as cards with the details of the chosen one below. reset() rebuilds
 * everything from the player's stage, both when the stage changes and when a record is claimed. A
 * tapped card calls select(), which sets the shared choice and fills in the description and the
 * claim button. The claim and route buttons then act on that choice.
 */
#include "client/guide/GoalPanel.h"

#include "client/guide/EventNames.h"
#include "client/item/ItemLogic.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Guide.h"
#include "ui/Boxes.h"
#include "ui/ClaimButton.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {

GoalPanel::GoalPanel(Core& core, TooltipManager& tooltips)
    : Panel(core, "GoalPanel", Reopen::Closes) {
  addFullFrame({.title = "目标"});
  addStageBox();
  addRecords(tooltips);

  watch(EventConfig::goalLevel, [this] { reset(); });
  watch(EventConfig::b_goal, [this] { reset(); });
}

void GoalPanel::addStageBox() {
  stageName_ = &add<Label>(24).colored(ColorConfig::yellow).anchored(0, 0.5).at(-400, 160);
  auto& promise = add<Label>(20, "达到本阶段所有目标，还可以获得神秘宝箱");
  promise.colored(ColorConfig::green).anchored(0, 0.5).at(-400, 120);

  constexpr Point boxPlace{190, 152};
  add<Sprite>(uiPicture("item", "cell1")).at(boxPlace);
  boxIcon_ = &add<Sprite>().at(boxPlace);
  boxName_ = &add<Label>(20).colored(ColorConfig::yellow).at(190, 98);
  anchor("rewardBtn", add<Button>(ButtonLook::confirm(), "领取宝箱")).at(333, 145).onTap([this] {
    request(RPC::getGoalReward);
  });
}

void GoalPanel::addRecords(TooltipManager& tooltips) {
  add<InnerBox>(Box::sunken, Size{840, 365}).at(0, -103);
  add<ScaleSprite>(skin("split"), Insets{1, 0}).sized(820, 2).at(0, -152);
  const Layout row = TileLayout(RecordLogic::slotsPerStage, {780, 216});
  cellContainer_ = &add<CellContainer<GoalCell>>(row, *this, tooltips).at(-390, -144);
  anchor("cellContainer", *cellContainer_);

  add<InnerBox>(Box::night, Size{480, 110}).at(0, -218);
  add<Label>(20, "目标内容:").colored(ColorConfig::heading).anchored(0, 0.5).at(-222, -186);
  description_ = &add<Label>(20).boxed(444, 60).anchored(0, 1).at(-222, -206);

  anchor("panelBtn", add<Button>(ButtonLook::confirm(), "任务寻路")).at(-330, -218).onTap([this] {
    openPanel();
  });
  recordRewardBtn_ = &anchor("recordRewardBtn", add<ClaimButton>(ButtonLook::confirm()));
  recordRewardBtn_->at(330, -218).onTap([this] {
    // With no card chosen there is no slot to claim, and nothing is sent.
    if (chosen.key()) request(RPC::getRecordReward, *chosen.key());
  });
}

// Past the last stage the screen keeps what it showed.
void GoalPanel::reset(const Value&) {
  const Row* stage = records.getStage();
  if (!stage) return;
  stageName_->setText(stage->text("name"));

  // A stage without an award, or with one that has no item row, shows neither icon nor name for
  // the box.
  const Row* box = stage->has("award") ? templates().get("Item", stage->text("award")) : nullptr;
  box ? boxIcon_->setImage(ItemLogic::getIcon(*box)) : boxIcon_->hideImage();
  boxName_->setText(box ? box->text("name") : "");

  // Blanked before the cards are filled, so that nothing of the old record stays if no card gets
  // selected.
  description_->setText("");
  recordRewardBtn_->setState(ClaimState::NotYet);
  // The choice is a bare slot number, which would fit a card of the new stage just as well as one
  // of the old.
  chosen.clear();
  cellContainer_->setDataList(records.getRecords());
  cellContainer_->selectIndex(1);
}

// Reads the record without a check, so the goal must have one; GoalCell::doSelect() sees to that
// for taps.
void GoalPanel::select(const GoalRecord& goal) {
  chosen.select(goal.slot);
  description_->setText(goal.record->text("dsp"));
  recordRewardBtn_->setState(goal.claimed                         ? ClaimState::Claimed
                             : records.isSubmitable(*goal.record) ? ClaimState::CanClaim
                                                                  : ClaimState::NotYet);
}

void GoalPanel::openPanel() {
  close();
  if (const Row* stage = records.getStage()) {
    // The slot picks the stage's columns: slot 2 runs "trace2" with "record2". With no choice it
    // falls back to slot 1.
    const std::string slot = std::to_string(chosen.key().value_or(1));
    runScript(stage->text("trace" + slot), stage->text("record" + slot));
  }
}

}  // namespace zumel
