/*
 * Builds the guild screen with its four tabs, and the separate blessing window. All four pages
 * exist from the start and selectPage only switches which of them is visible. A player without a
 * guild who chooses the second tab gets the closed_ group in place of the page, with a line of
 * text and a button to the guild list. The pages work on the logic, model and directory of the
 * GuildFeature, so it must outlive the panel.
 */
#include "client/guild/GuildPanel.h"

#include "base/Log.h"
#include "client/guild/GuildFeature.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"
#include "ui/TabStrip.h"

namespace zumel {

GuildPanel::GuildPanel(Core& core, GuildFeature& guilds)
    : Panel(core, "GuildPanel", Reopen::Closes), logic_(guilds.logic) {
  frame_ = &addFullFrame();
  tabs_ = &anchor("tabs",
                  add<TabStrip>(TabStrip::Labels{"创建公会", "我的公会", "公会管理", "公会列表"})
                      .at(-330, 275));
  tabs_->onSelect([this](int tab) { selectPage(tab); });
  // The order is that of the tab labels, since selectPage takes tab n from pages_[n - 1].
  pages_ = {&add<GuildCreatePanel>(core, guilds.logic), &add<GuildInfoPanel>(core, guilds.model),
            &add<GuildManagePanel>(core, guilds.model),
            &add<GuildListPanel>(core, guilds.guilds, guilds.logic)};
  closed_ = &add<Group>().at(0, -20);
  closedLine_ = &closed_->add<Label>(26).colored(ColorConfig::heading).at(0, 40);
  closedWay_ =
      &closed_->add<Button>(ButtonLook::primary(), Button::Stretched{{180, 54}}, "").at(0, -40);
  // This comes last because selectPage touches the frame, the tabs, every page and the closed_
  // group.
  selectPage(1);
}

// The index counts from 1 to 4 and is not checked, though it reaches into titles and pages_.
// Everything is hidden first, then one page or the closed_ group is shown.
void GuildPanel::selectPage(int index) {
  static constexpr const char* titles[] = {"公会创建", "", "公会管理", ""};
  currentPage_ = index;
  // The choice can also come from the closedWay_ button, so the tab strip is told here.
  tabs_->setCurrent(index);
  frame_->removeTitle();
  for (Node* page : pages_) page->setVisible(false);
  if (*titles[index - 1]) frame_->setTitle(titles[index - 1]);
  closed_->setVisible(false);
  // Sets line, label and target anew on each use, as the one closed_ group could serve several
  // tabs.
  const auto closedDoor = [this](const char* line, const char* way, int wayTab) {
    closed_->setVisible(true);
    closedLine_->setText(line);
    closedWay_->setLabel(way);
    closedWay_->onTap([this, wayTab] { selectPage(wayTab); });
  };
  // Management is open to everyone: the world server refuses what only a leader may do.
  if (index == 2 && !logic_.hasGuild()) return closedDoor("你还没有加入公会", "查看公会列表", 4);
  pages_[index - 1]->setVisible(true);
}

GuildContributionPanel::GuildContributionPanel(Core& core)
    : Panel(core, "GuildContributionPanel", Reopen::Closes) {
  addTitleFrame({460, 545}, {.title = "公会祈福"});
  struct Offer {
    const char* name;
    const char* cost;
  };
  const Offer offers[] = {{"祈福1", "金币:50000"}, {"祈福2", "钻石:30"}, {"祈福3", "钻石:90"}};
  constexpr Column rows{{0, 120}, 150};
  for (int i = 0; i < 3; ++i) {
    const double y = rows.row(i).y;
    add<Sprite>(uiPicture("guild", "contribution", i + 1)).at(-140, y);
    add<Label>(22, offers[i].name).colored(ColorConfig::heading).anchored(0, 0.5).at(-85, y + 18);
    add<Label>(18, offers[i].cost).anchored(0, 0.5).at(-85, y - 18);
    // The costs are mere text. The tap passes on only the number of the offer, 1 to 3.
    add<Button>(ButtonLook::primary(), "祈福").at(130, y).onTap([this, i] { contribute(i + 1); });
    // The line lies 75 below the row, half of the step of 150, and the last row has none.
    if (i < 2) add<ScaleSprite>(skin("split0"), Insets{1, 0}).sized(400, 4).at(0, y - 75);
  }
}

void GuildContributionPanel::contribute(int index) const { logPrint("contribute", index); }

}  // namespace zumel
