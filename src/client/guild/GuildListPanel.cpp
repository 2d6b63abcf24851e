#include "client/guild/GuildListPanel.h"

#include "client/core/MessageService.h"
#include "client/guild/EventNames.h"
#include "client/guild/GuildCells.h"
#include "client/guild/GuildTabs.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Guild.h"
#include "ui/Button.h"
#include "ui/UIConfig.h"
#include "ui/ValueRows.h"

namespace zumel {

GuildListPanel::GuildListPanel(Core& core, GuildManager& guilds, const GuildLogic& logic,
                               std::function<void()> toCreate)
    : NodeOf(core.engine), Module(core), guilds_(guilds), logic_(logic) {
  add<HeadingRow>(GuildListCell::columns, guildTabs::heading)
      .at(-GuildListCell::cellSize.width / 2, 180)
      .set({"排名", "公会", "等级", "人数", "会长"});
  guildTabs::addBox(*this, {820, 445}, {0, -75});
  scroll_ =
      &add<ScrollPanel<Value>>(Size{800, 425}, rowsOf<GuildListCell>(logic, [this](const Id& id) {
                                 applying_ = id;
                                 request(RPC::applyGuild, id);
                               }));
  scroll_->vertical().at(0, -75);
  none_ = &add<Label>(26, "还没有人建立公会").colored(ColorConfig::heading).at(0, -20);
  createWay_ = &add<Button>(ButtonLook::primary(), Button::Stretched{{180, 54}}, "去创建公会")
                    .at(0, -100)
                    .onTap(std::move(toCreate));
  for (const auto event : {EventConfig::OnGuildList, EventConfig::Gnum, EventConfig::b_gapply})
    watch(event, [this] { onGuildData(); });
  // The button only goes away, which says little of what has happened.
  watch(EventConfig::b_gapply, [this](const Event& change) {
    if (change.slot.empty() || change.slot != applying_ || !change.value.truthy()) return;
    applying_.clear();
    this->core().messages.showMessage("申请已发送，请等待会长审核");
  });
  onGuildData();
}

void GuildListPanel::onGuildData() {
  std::vector<Value> rows;
  for (const Guild* guild : guilds_.getDataList()) rows.push_back(guild->getData());
  none_->setVisible(rows.empty());
  createWay_->setVisible(rows.empty() && !logic_.hasGuild());
  scroll_->setData(guildTabs::bottomUp(rows));
}

}  // namespace zumel
