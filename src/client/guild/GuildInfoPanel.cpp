/*
 * Shows the own guild's figures above and its member list below, both drawn from the model. The
 * constructor subscribes to the guild events and then draws once, so the tab is filled without
 * waiting for a change. Figures and rows are refreshed separately: updateGuildData() writes the
 * labels, updateGuildMember() the list. A new owner affects the order of the rows, so the model
 * sorts before they are redrawn.
 */
#include "client/guild/GuildInfoPanel.h"

#include "client/guild/EventNames.h"
#include "client/guild/GuildCells.h"
#include "client/guild/GuildTabs.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/Pictures.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

constexpr int maxMembers = 30;
constexpr const char* expGoal = "100000";
}  // namespace

GuildInfoPanel::GuildInfoPanel(Core& core, GuildModel& model)
    : NodeOf(core.engine), Module(core), model_(model) {
  guildTabs::addBox(*this, {860, 130}, {0, 130});
  const RowStyle caption{.caption = ColorConfig::heading};
  // Makes a caption with a first value, which stands until updateGuildData() finds an own guild to
  // read from.
  const auto value = [&](const char* text, Point at, const char* before) {
    auto* row = &add<CaptionValue>(text, caption).at(at);
    row->setValue(before);
    return row;
  };
  nameLabel_ = value("公会：", {-400, 160}, "逍遥派");
  levelLabel_ = value("等级：", {-400, 105}, "1级");
  numLabel_ = value("公会人数：", {-160, 160}, "20/30");
  leaderLabel_ = value("公长：", {-160, 105}, "无名氏");
  expLabel_ = value("经验：", {80, 160}, "3000/10000");
  contriLabel_ = value("公会贡献：", {80, 105}, "300000");
  add<Button>(ButtonLook::primary(), "祈福").at(350, 130).onTap([&core] {
    core.screens.open("GuildContributionPanel");
  });

  guildTabs::addBox(*this, {270, 350}, {-290, -120});
  add<Sprite>(uiPicture("guild", "notice")).at(-290, -120);
  guildTabs::addBox(*this, {570, 350}, {140, -120});
  add<HeadingRow>(GuildMemberCell::columns, guildTabs::heading)
      .at(140 - GuildMemberCell::cellSize.width / 2, 30)
      .set({"成员", "职位", "等级", "战斗力", ""});
  scroll_ = &add<ScrollPanel<Value>>(Size{GuildMemberCell::cellSize.width, 300},
                                     rowsOf<GuildMemberCell>(model));
  scroll_->vertical().at(140, -135);

  watch(EventConfig::OnGuildMember, [this] { updateGuildMember(); });
  watch(EventConfig::OnGuildData, [this] { updateGuildData(); });
  watch(EventConfig::Gb_member, [this](const Event& event) { onGuildMember(event); });
  watch(EventConfig::Gowner, [this] { onOwnerChange(); });
  // The events above report later changes; what the model holds already has to be drawn here.
  updateGuildData();
  updateGuildMember();
}

// An entry's event carries the member's key in its slot, and a null value means that the member is
// gone. The figures are rewritten in either case, while the rows wait for OnGuildMember.
void GuildInfoPanel::onGuildMember(const Event& change) {
  // A whole list of members, rather than one leaving, only redraws.
  if (!change.slot.empty() && change.value.isNull()) model_.delMember(change.slot);
  updateGuildData();
}

void GuildInfoPanel::onOwnerChange() {
  // Sorting has to come first, as the list is handed over in the model's order.
  model_.sortMembers();
  updateGuildMember();
}

void GuildInfoPanel::updateGuildData() {
  const Guild* own = model_.ownGuild();
  // Without a guild the labels keep their last values.
  if (!own) return;
  const Value& data = own->getData();
  nameLabel_->setValue(data["name"].text());
  levelLabel_->setValue(data["level"].text());
  // A guild of 12 reads "12/30".
  numLabel_->setValue(data["num"].text() + '/' + std::to_string(maxMembers));
  leaderLabel_->setValue(data["ownerName"].text());
  expLabel_->setValue(data["exp"].text() + '/' + expGoal);
  // The contribution is the player's own and comes from the player's record, not from the guild's.
  contriLabel_->setValue(player().text("gexp"));
}

void GuildInfoPanel::updateGuildMember() {
  scroll_->setData(guildTabs::bottomUp(model_.getMemberList()));
}

}  // namespace zumel
