#include "client/guild/GuildListPanel.h"

#include "client/guild/EventNames.h"
#include "client/guild/GuildCells.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "net/rpc/Guild.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

const RowStyle heading{.value = ColorConfig::heading};

// The lists fill from the bottom, and the models keep the order shown from the top.
std::vector<Value> bottomUp(const std::vector<Value>& topDown) {
  return {topDown.rbegin(), topDown.rend()};
}

void addBox(Node& tab, Size size, Point at) {
  tab.add<ScaleSprite>(skin("spriteBack14_1"), 15).sized(size.width, size.height).at(at);
}

}  // namespace

GuildListPanel::GuildListPanel(Core& core, GuildManager& guilds, const GuildLogic& logic)
    : NodeOf(core.engine), Module(core), guilds_(guilds) {
  add<ColumnRow>(GuildListCell::columns, heading)
      .at(-GuildListCell::cellSize.width / 2, 180)
      .set({"排名", "公会", "等级", "人数", "会长"});
  addBox(*this, {820, 445}, {0, -75});
  scroll_ = &add<ScrollPanel<Value>>(
      Size{800, 425},
      rowsOf<GuildListCell>(logic, [this](const Id& id) { request(RPC::applyGuild, id); }));
  scroll_->vertical().at(0, -75);
  for (const auto event : {EventConfig::OnGuildList, EventConfig::Gnum, EventConfig::b_gapply})
    watch(event, [this] { onGuildData(); });
  onGuildData();
}

void GuildListPanel::onGuildData() {
  std::vector<Value> rows;
  for (const Guild* guild : guilds_.getDataList()) rows.push_back(guild->getData());
  scroll_->setData(bottomUp(rows));
}

}  // namespace zumel
