/*
 * Builds the activity screen and drives it from one chosen card. A tap on a card goes to
 * ActivityPanel::select(), which stores the item, marks it through the shared selection, fills the
 * three text lines and decides whether the enter button shows. Turning to another page runs
 * clear(), which undoes all of that. enterActivity() works from the stored item, so it does
 * nothing until a card has been chosen.
 */
#include "client/activity/ActivityPanel.h"

#include <fmt/format.h>

#include <utility>

#include "client/activity/GuideSteps.h"
#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Boxes.h"
#include "ui/Button.h"
#include "ui/Frames.h"
#include "ui/Page.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

class ActivityCell : public SlotCell, public Module {
 public:
  using Record = ActivityItem;  // An empty slot has no id.
  static constexpr Size cellSize{185, 260};
  static constexpr const char* backgroundImage = "res/ui/common/card1.png";

  explicit ActivityCell(ActivityPanel& panel)
      : SlotCell(panel.engine()), Module(panel.core()), panel_(panel) {
    mark_ = &add<SelectionMark>(skin("card2"), cellSize, 0);
    // The mark compares this cell's id with the panel's choice. An empty slot answers nullopt
    // rather than an empty id, so that it has no id to match.
    mark_->follow<Id>(panel.chosen,
                      [this] { return item_.id.empty() ? std::nullopt : std::optional(item_.id); });
    content_ = &add<Node>();
    icon_ = &content_->add<Sprite>();
    content_->add<Sprite>(skin("iconBorder1"));
    content_->add<Sprite>(skin("aback")).at(0, -100);
    content_->add<Label>(20, "已经开启").colored(ColorConfig::yellow).at(0, -95);
  }

  void setData(const Record& item) {
    item_ = item;
    content_->setVisible(!item.id.empty());
    // The cell may now hold another item, so the mark is tested again. This comes before the early
    // return, so that a slot that became empty is tested too.
    mark_->refresh();
    if (item.id.empty()) return;
    const Row* row = templates().get("Activity", item.id);
    row ? icon_->setImage(PathConfig::iconPath + row->text("icon") + PathConfig::iconFormat)
        : icon_->hideImage();
  }

  void onTap() override {
    if (item_.id.empty()) return;
    panel_.select(item_);
    // Each lesson points at the enter button for its own activity only, and not at another card's.
    const Row* row = templates().find("Activity", item_.id);
    // The match is on the whole script text: "Panel:open(answer)" shows the answer_enter lesson,
    // and a text with anything more in it shows none.
    const std::string opens = row ? row->text("open") : "";
    for (const auto& [step, screen] : {std::pair{GuideConfig::answer_enter, "answer"},
                                       {GuideConfig::ladder_enter, "ladder"},
                                       {GuideConfig::bh_enter, "bh"},
                                       {GuideConfig::daily_enter, "dailyQuest"}}) {
      if (opens == fmt::format("Panel:open({})", screen)) showGuide(step);
    }
  }

 private:
  ActivityPanel& panel_;
  Record item_;
  SelectionMark* mark_;
  Node* content_;
  Sprite* icon_;
};

}  // namespace

ActivityPanel::ActivityPanel(Core& core, ActivityModel& model, const ActivityLogic& activities)
    : Panel(core, "ActivityPanel", Reopen::Stays, Cleanup::No), activities_(activities) {
  addFullFrame({.title = "活动"});

  const Size page{740, 260};
  auto pages = pagesOf<ActivityCell>(page, TileLayout(ActivityModel::pageCells, page), *this);
  scroll_ = &anchor("scroll", add<ScrollPanel<std::vector<ActivityItem>>>(page, pages));
  constexpr Point pagesPlace{0, 72};
  scroll_->paged([this](int page) { setPage(page); }).at(pagesPlace);
  add<PageArrows>(400).at(pagesPlace);

  anchor("container", add<InnerBox>(Box::panel, Size{840, 176})).at(0, -165);
  const auto addRow = [this](const char* heading, double y) {
    // The headings are collected in the order of the calls below, which gives the anchors thead1
    // to thead3 their order: time, description, reward.
    heads_.push_back(&add<Label>(18, heading).anchored(0, 0.5).at(-410, y));
    return &add<Label>(18).anchored(0, 0.5).at(-250, y);
  };
  timeLabel_ = &anchor("timeLabel", *addRow("【活动时间】 : ", -89));
  infoLabel_ = &anchor("infoLabel", *addRow("【活动说明】 : ", -113));
  // The description can take several lines, so it is hung from its top edge and grows downwards,
  // unlike the single lines that addRow() centres on their height.
  infoLabel_->boxed(520, 120).anchored(0, 1).at(-250, -101);
  awardLabel_ = &anchor("awardLabel", *addRow("【活动奖励】 : ", -233));
  for (int i = 0; i < 3; ++i) anchor("thead" + std::to_string(i + 1), *heads_[i]);

  enterButton_ = &anchor("enterButton", add<Button>(ButtonLook::primary(), "进入活动"));
  enterButton_->at(335, -210).onTap([this] { enterActivity(); });

  scroll_->setData(model.getDataList());
  clear();
}

void ActivityPanel::setPage(int page) {
  // A report of the page already shown must not wipe the choice. Counting starts at 1, as
  // currentPage_ does.
  if (page == currentPage_) return;
  clear();
  currentPage_ = page;
}

void ActivityPanel::clear() {
  for (Label* head : heads_) head->setVisible(false);
  for (Label* label : {timeLabel_, infoLabel_, awardLabel_}) label->setText("");
  enterButton_->setVisible(false);
  currentData_.reset();
  chosen.clear();
}

void ActivityPanel::select(const ActivityItem& item) {
  currentData_ = item;
  chosen.select(item.id);
  const Row* row = templates().get("Activity", item.id);
  for (Label* head : heads_) head->setVisible(true);
  timeLabel_->setText(row ? row->text("timeDsp") : "");
  infoLabel_->setText(row ? row->text("infoDsp") : "");
  awardLabel_->setText(row ? row->text("awardDsp") : "");
  // A closed activity can still be chosen and read; it just gets no enter button.
  enterButton_->setVisible(activities_.isActTime(item.id));
}

// The window was tested when the card was chosen, and is not tested again.
void ActivityPanel::enterActivity() {
  if (!currentData_) return;
  const Row* row = templates().get("Activity", currentData_->id);
  // Without a script to run, the panel stays open and no lesson is shown.
  if (!row || !row->has("open")) return;
  runScript(row->text("open"), currentData_->id);
  close();
  for (GuideStep step : {GuideConfig::ladder1, GuideConfig::daily_finish, GuideConfig::bh_start}) {
    showGuide(step);
  }
}

}  // namespace zumel
