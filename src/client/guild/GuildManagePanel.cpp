/*
 * Shows the applications and the members of the own guild on two pages and turns taps into
 * requests to the server. Both lists come from the GuildModel and are redrawn whole on its events.
 * No request changes a list here, so a row stays until the model itself changes. The member rows
 * hand their record to setManageData, and kick and trans then act on that stored member.
 */
#include "client/guild/GuildManagePanel.h"

#include "client/guild/EventNames.h"
#include "client/guild/GuildCells.h"
#include "client/guild/GuildTabs.h"
#include "engine/Sprite.h"
#include "net/rpc/Guild.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/TabStrip.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

// Both pages have a list with buttons under it, at three places.
constexpr Point listPlace{0, -45};
// The first place and the step: places 0, 1 and 2 lie at x -120, 0 and 120, all at y -225.
constexpr Across buttons{{-120, -225}, 120};

}  // namespace

GuildManagePanel::GuildManagePanel(Core& core, GuildModel& model)
    : NodeOf(core.engine), Module(core), model_(model) {
  guildTabs::addBox(*this, {820, 400}, {0, -60});
  pages_ = &add<TabStrip>(TabStrip::Labels{"申请管理", "成员管理"}).at(-320, 175);
  pages_->onSelect([this](int page) { selectPage(page); });
  applyPage_ = &buildApplyPage();
  managePage_ = &buildManagePage();

  watch(EventConfig::OnApplyData, [this] { updateApplyData(); });
  // Only the model is refreshed here. setApplyDataList ends by sending OnApplyData, and the watch
  // above redraws the list.
  watch(EventConfig::Gb_apply, [this] { model_.setApplyDataList(); });
  watch(EventConfig::OnGuildMember, [this] { updateManageData(); });
  // selectPage uses pages_, applyPage_ and managePage_, so all three must be set by now. The two
  // updates draw what the model already held before the watches began.
  selectPage(1);
  updateApplyData();
  updateManageData();
}

Node& GuildManagePanel::buildApplyPage() {
  Node& page = add<Group>();
  page.add<HeadingRow>(std::vector<double>(GuildApplyCell::columns), guildTabs::heading)
      .at(-GuildApplyCell::cellSize.width / 2, 115)
      .set({"姓名", "等级", "战斗力", "职业", "操作"});
  applyScroll_ = &page.add<ScrollPanel<Value>>(
      Size{GuildApplyCell::cellSize.width, 285},
      rowsOf<GuildApplyCell>([this](const Id& id) { request(RPC::applyPass, id); }));
  applyScroll_->vertical().at(listPlace);
  page.add<Button>(ButtonLook::plain(), "全部拒绝").at(buttons.place(1)).onTap([this] {
    ignoreAll();
  });
  return page;
}

Node& GuildManagePanel::buildManagePage() {
  Node& page = add<Group>();
  page.add<HeadingRow>(std::vector<double>(GuildManageCell::columns), guildTabs::heading)
      .at(-GuildManageCell::cellSize.width / 2, 115)
      .set({"姓名", "等级", "战斗力", "贡献", "最后登录"});
  manageScroll_ = &page.add<ScrollPanel<Value>>(
      Size{GuildManageCell::cellSize.width, 285},
      rowsOf<GuildManageCell>(chosen_, [this](const Value& member) { setManageData(member); }));
  manageScroll_->vertical().at(listPlace);
  page.add<Button>(ButtonLook::plain(), "驱逐").at(buttons.place(0)).onTap([this] { kick(); });
  page.add<Button>(ButtonLook::plain(), "转让").at(buttons.place(2)).onTap([this] { trans(); });
  return page;
}

// Pages count from 1: 1 shows the applications, 2 the members.
void GuildManagePanel::selectPage(int index) {
  currentPage_ = index;
  pages_->setCurrent(index);
  applyPage_->setVisible(index == 1);
  managePage_->setVisible(index == 2);
}

void GuildManagePanel::updateApplyData() {
  applyScroll_->setData(guildTabs::bottomUp(model_.getApplyDataList()));
}

void GuildManagePanel::updateManageData() {
  manageScroll_->setData(guildTabs::bottomUp(model_.getMemberList()));
}

// The stored record and the mark in the list must name the same member, so they change together.
// The record is kept as it was when chosen; later redraws do not renew it.
void GuildManagePanel::setManageData(const Value& member) {
  manageData_ = member;
  chosen_.select(member["id"].text());
}

void GuildManagePanel::ignoreAll() const { request(RPC::refuseAll); }

// Without a chosen member nothing is sent. The choice is dropped right after the request, so a
// second tap does not send it again.
void GuildManagePanel::kick() {
  if (manageData_.isNull()) return;
  request(RPC::guildKick, manageData_["id"].text());
  manageData_ = {};
  chosen_.clear();
}

// Unlike kick, this keeps the choice.
void GuildManagePanel::trans() const {
  if (!manageData_.isNull()) request(RPC::guildGive, manageData_["id"].text());
}

}  // namespace zumel
