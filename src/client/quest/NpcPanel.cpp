/*
 * Leads a talk with a character through two views that share the dialogue text: its list of
 * quests, then one quest with its rewards. open() fills and shows the list, and a tap on a cell,
 * or the key when there is a single quest, goes on to showQuest(), which swaps the views. questId_
 * carries the quest chosen there to the buttons and to the key, so both ask the server about the
 * quest on show. key_ holds the one key subscription in force: each change of view replaces it,
 * and closing drops it.
 */
#include "client/quest/NpcPanel.h"

#include "base/NumberText.h"
#include "client/item/ItemCells.h"
#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Quest.h"
#include "rules/script/ScriptFormatter.h"
#include "ui/Boxes.h"
#include "ui/ContinueKey.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

class NpcCell : public ScrollCell, public Module {
 public:
  using Record = QuestEntry;
  static constexpr Size cellSize{400, 60};

  explicit NpcCell(NpcPanel& panel) : ScrollCell(panel.engine()), Module(panel.core()) {
    add<MenuItem>(uiPicture("npc", "select1"), uiPicture("npc", "select2"))
        .at(cellSize.center())
        .onTap([this, &panel] {
          hideGuide();
          panel.showQuest(entry_);
        });
    text_ = &add<Label>(20).colored(ColorConfig::brown).anchored(0, 0.5).at(15, 30);
    state_ = &add<Label>(20).outlined().anchored(0, 0.5);
  }

  // Keeps its own copy of the record, since the tap handler reads entry_ later. A cell that is
  // filled anew therefore opens the quest it now shows.
  void onUpdate(const Record& entry) {
    entry_ = entry;
    text_->setText(entry.text);
    const auto [text, color] = stateText();
    // The name must be set before its width is read. It starts at 15, so a name 120 wide ends at
    // 135, and the state begins right there.
    state_->colored(color).at(text_->width() + 15, 30).setText(text);
  }

 private:
  // A state without a case of its own reads in red as the level at which the quest can be taken:
  // level 12 gives "(12级可接)". If the quest has no row, the number is left out.
  std::pair<std::string, Color> stateText() const {
    switch (entry_.state) {
      case QuestConfig::State::Acceptable: return {"(可接受)", ColorConfig::white};
      case QuestConfig::State::Accepted: return {"(进行中)", ColorConfig::white};
      case QuestConfig::State::Submitable: return {"(可提交)", ColorConfig::green};
      default: break;
    }
    const Row* quest = templates().get("Quest", entry_.id);
    return {'(' + (quest ? quest->text("level") : "") + "级可接)", ColorConfig::red};
  }

  Label *text_, *state_;
  Record entry_;
};

}  // namespace

NpcPanel::NpcPanel(Core& core, const QuestLogic& quests, NpcLogic& npcs, TooltipManager& tooltips)
    : Panel(core, "NpcPanel", Reopen::Stays), quests_(quests), npcs_(npcs) {
  addTitleFrame({456, 552}, {.title = "对话"}, skin("panelBack30"));

  portrait_ = &add<Sprite>().at(-132, 148);
  name_ = &add<Label>(20).outlined().colored(ColorConfig::heading).at(-132, 64);
  add<Sprite>(uiPicture("npc", "dialog")).at(78, 137);
  dialogue_ = &add<Label>(20).boxed(211, 140).colored(ColorConfig::brown).at(87, 134);

  listView_ = &add<Group>().at(0, -105);
  listView_->add<Sprite>(uiPicture("npc", "back"));
  list_ =
      &listView_->add<ScrollPanel<QuestEntry>>(Size{400, 300}, rowsOf<NpcCell>(*this)).vertical();
  buildQuestView(tooltips);
}

void NpcPanel::buildQuestView(TooltipManager& tooltips) {
  Node& view = *(questView_ = &add<Group>());
  view.add<InnerBox>(Box::panel, Size{410, 200}).at(0, -72);
  view.add<Sprite>(uiPicture("npc", "award")).at(0, 22);
  const RowStyle amount{.caption = ColorConfig::tan};
  gold_ = &view.add<CaptionValue>("金币: ", amount).at(-186, -22);
  exp_ = &view.add<CaptionValue>("经验: ", amount).at(-186, -54);
  items_ = &view.add<RewardStrip>(rewardSlots(tooltips), RewardStrip::Look{.slots = 6});
  items_->scaled(0.77).at(-194, -154);

  // The handler holds a reference to the request's name, not a copy, so what is passed in has to
  // outlive the button. questId_ is read at the tap, which lets one button serve whichever quest
  // is on show. Both buttons stand in the same place, as showQuest() shows one of them at most.
  const auto addButton = [&](const char* caption, const Request<Id>& name) {
    auto& button = view.add<Button>(ButtonLook::common("panelBtn07", "panelBtn08"), caption);
    return &button.at(0, -216).onTap([this, &name] { request(name, questId_); });
  };
  acceptBtn_ = addButton("接受任务", RPC::takeQuest);
  claimBtn_ = addButton("领取奖励", RPC::completeQuest);
}

// An id without a row in "Npc" leaves the panel as it was, open or closed. Otherwise both views
// are set up before Panel::open() is called.
void NpcPanel::open(const Value& npcId) {
  const Row* npc = templates().get("Npc", npcId);
  if (!npc) return;
  key_.cancel();
  portrait_->setImage("res/icon/portrait/" + npc->text("portrait") + PathConfig::iconFormat);
  name_->setText(npc->text("name"));
  dialogue_->setText("你好, 冒险者");
  const auto& quests = npcs_.getNpcPanelData(npc->id());
  list_->setData(quests);
  listView_->setVisible(true);
  questView_->setVisible(false);
  // With a single quest to pick, a key picks it, as it then takes the quest's one button.
  if (quests.size() == 1) {
    // The handler takes a copy of the one entry, so it does not depend on the list's data later.
    // The last argument limits the key to times when the panel is shown with nothing above it.
    key_ = onContinueKey(
        engine(),
        [this, quest = quests.front()] {
          hideGuide();
          showQuest(quest);
        },
        [this] { return isOnTop() && shown(); });
  }
  Panel::open();
}

void NpcPanel::showQuest(const QuestEntry& entry) {
  questId_ = entry.id;
  // An entry has one state, so one button shows at most, and none for a quest under way or not yet
  // open to the player. This has to come before the key is set up, which goes by what is visible.
  acceptBtn_->setVisible(entry.state == QuestConfig::State::Acceptable);
  claimBtn_->setVisible(entry.state == QuestConfig::State::Submitable);
  // The one button that the quest shows goes on by a key too, once, while nothing is above.
  key_.cancel();
  if (acceptBtn_->visible() || claimBtn_->visible()) {
    key_ = onContinueKey(
        engine(),
        [this] {
          key_.cancel();
          // The key is set up only if one of the buttons shows, so when it is not the one for
          // accepting, it is the one for claiming.
          request(acceptBtn_->visible() ? RPC::takeQuest : RPC::completeQuest, questId_);
        },
        [this] { return isOnTop() && shown(); });
  }
  dialogue_->setText(quests_.getSciptSubmitText(questId_));

  const auto rewards = quests_.getScriptInfo(questId_);
  gold_->setValue(ScriptFormatter::getValue(rewards, "gold"));
  exp_->setValue(ScriptFormatter::getValue(rewards, "exp"));
  items_->setRewards(readRewards(ScriptFormatter::getSubmitItemDataList(rewards)));
  listView_->setVisible(false);
  questView_->setVisible(true);
}

// Ends the key's subscription along with the showing of the panel; open() sets up a new one if it
// is needed.
void NpcPanel::onClose() { key_.cancel(); }

}  // namespace zumel
