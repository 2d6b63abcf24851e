/*
 * Lays out the heading and the scrolling guild list, and redraws the whole list from the directory
 * each time one of the three watched events comes.
 */
#include "client/guild/GuildListPanel.h"

#include "client/guild/EventNames.h"
#include "client/guild/GuildCells.h"
#include "client/guild/GuildTabs.h"
#include "engine/Sprite.h"
#include "net/rpc/Guild.h"
#include "ui/ValueRows.h"

namespace zumel {

GuildListPanel::GuildListPanel(Core& core, GuildManager& guilds, const GuildLogic& logic)
    : NodeOf(core.engine), Module(core), guilds_(guilds) {
  add<HeadingRow>(GuildListCell::columns, guildTabs::heading)
      .at(-GuildListCell::cellSize.width / 2, 180)
      .set({"排名", "公会", "等级", "人数", "会长"});
  guildTabs::addBox(*this, {820, 445}, {0, -75});
  scroll_ = &add<ScrollPanel<Value>>(
      Size{800, 425},
      rowsOf<GuildListCell>(logic, [this](const Id& id) { request(RPC::applyGuild, id); }));
  scroll_->vertical().at(0, -75);
  // A field changed in the own guild goes out as "G" and the field's name, without OnGuildList, so
  // Gnum is watched as well to keep the member count current.
  for (const auto event : {EventConfig::OnGuildList, EventConfig::Gnum, EventConfig::b_gapply})
    watch(event, [this] { onGuildData(); });
  onGuildData();
}

// getDataList ranks anew on each call, so the rows carry the ranks of this moment.
void GuildListPanel::onGuildData() {
  std::vector<Value> rows;
  for (const Guild* guild : guilds_.getDataList()) rows.push_back(guild->getData());
  scroll_->setData(guildTabs::bottomUp(rows));
}

}  // namespace zumel
