/*
 * Lists the traceable quests on two tabs, those accepted and those that can be accepted. Selecting
 * a tab gathers the template rows and hands them to the scroll panel, whose cells draw themselves
 * in onUpdate. A cell's button passes its quest back to the panel, which starts the trace and
 * closes.
 */
#include "client/quest/MissionPanel.h"

#include "client/quest/QuestTrace.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "rules/script/ScriptFormatter.h"
#include "ui/Boxes.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"
#include "ui/TabStrip.h"
#include "ui/UIConfig.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

// Tabs count from 1; selectPage takes any other number for the tab of acceptable quests.
constexpr int acceptedTab = 1;

// A cell holds no quest of its own, only a pointer to the template's row that onUpdate replaces,
// so one cell can serve different quests in turn.
class MissionCell : public ScrollCell {
 public:
  using Record = const Row*;
  static constexpr Size cellSize{825, 86};

  MissionCell(MissionPanel& panel, const QuestLogic& quests)
      : ScrollCell(panel.engine()), quests_(quests) {
    add<ScaleSprite>(skin("spriteBack30_1"), 30).sized(820, 86).at(410, 43);
    tag_ = &add<Sprite>().at(35, 62);
    name_ = &add<Label>(20).colored(ColorConfig::heading).anchored(0, 0.5).at(60, 62);
    dsp_ = &add<Label>(20).anchored(0, 0.5);

    auto& strip = add<InnerBox>(Box::strip, Size{570, 32}).at(297, 27);
    const RowStyle amount{.fontSize = 18, .value = ColorConfig::green};
    experience_ = &strip.add<CaptionValue>("任务奖励：经验", amount).at(14, 16);
    gold_ = &strip.add<CaptionValue>("金币", amount).at(246, 16);

    // The quest is looked up at the tap and not when the button is made, since quest_ is still
    // null in the constructor. onUpdate has to have run before a tap.
    add<Button>(ButtonLook::common("panelBtn01", "panelBtn02"), "自动寻路")
        .at(735, 43)
        .onTap([this, &panel] { panel.trace(*quest_); });
  }

  void onUpdate(const Record& quest) {
    quest_ = quest;
    tag_->setImage(uiPicture("mission", "tag", quest->text("type")));
    name_->setText(quest->text("name") + ':');
    // The description starts where the name ends, so the name's text must be set before its width
    // is read: a name 100 wide puts it at 160.
    dsp_->at(60 + name_->width(), 62).setText(quest->text("dsp"));
    // The amounts are picked by name out of the quest's script info, not read from columns of its
    // row.
    const auto rewards = quests_.getScriptInfo(quest->id());
    experience_->setValue(ScriptFormatter::getValue(rewards, "exp"));
    gold_->setValue(ScriptFormatter::getValue(rewards, "gold"));
  }

 private:
  const QuestLogic& quests_;
  const Row* quest_ = nullptr;
  Sprite* tag_;
  Label *name_, *dsp_;
  CaptionValue *experience_, *gold_;
};

}  // namespace

MissionPanel::MissionPanel(Core& core, const QuestLogic& quests, QuestTrace& trace)
    : Panel(core, "MissionPanel", Reopen::Closes), quests_(quests), trace_(trace) {
  addFullFrame();
  tabs_ = &add<TabStrip>(TabStrip::Labels{"已接任务", "可接任务"}).at(FullPanel::tabs);
  tabs_->onSelect([this](int tab) { selectPage(tab); });
  anchor("btn1", tabs_->tab(1));
  anchor("btn2", tabs_->tab(2));
  scroll_ = &add<ScrollPanel<const Row*>>(Size{820, 518}, rowsOf<MissionCell>(*this, quests));
  anchor("scroll", *scroll_).vertical().paged().at(FullPanel::middle);
}

// The panel watches no record field; its rows are gathered afresh when a tab is selected.
void MissionPanel::reset(const Value&) { tabs_->select(acceptedTab); }

void MissionPanel::selectPage(int tab) {
  std::vector<const Row*> rows;
  for (const Id& id :
       tab == acceptedTab ? quests_.getQuestsAccepted() : quests_.getQuestsAcceptable()) {
    const Row* quest = templates().get("Quest", id);
    // Leaves out ids without a template row, so that cells can use the pointer unchecked, and the
    // quests that are not traceable, which the daily panel shows.
    if (quest && QuestLogic::traceable(*quest)) rows.push_back(quest);
  }
  scroll_->setData(std::move(rows));
}

void MissionPanel::trace(const Row& quest) {
  trace_.traceQuest(quest);
  close();
}

}  // namespace zumel
