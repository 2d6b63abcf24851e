/*
 * Builds the four tabs of the guild screen: founding, own guild, management and ranked list. Each
 * tab lays out its nodes once, watches the events that concern it and then draws the present state
 * itself, since earlier events are not repeated. Lists are always redrawn whole from the model or
 * the directory. Taps go out as requests, and the screens change only when the answer has reached
 * the data and its event comes back.
 */
#include "client/guild/GuildTabs.h"

#include <algorithm>

#include "base/StringUtil.h"
#include "client/guild/EventNames.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"
#include "net/rpc/Guild.h"
#include "ui/Button.h"
#include "ui/Pictures.h"
#include "ui/TabStrip.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

constexpr int maxMembers = 30;
// Only shown, after the guild's experience; it is the same for every level.
constexpr const char* expGoal = "100000";
const RowStyle heading{.value = ColorConfig::heading};

// The lists fill from the bottom, and the models keep the order shown from the top.
std::vector<Value> bottomUp(const std::vector<Value>& topDown) {
  // Ranks 1, 2, 3 become 3, 2, 1, so that rank 1 ends up at the top.
  return {topDown.rbegin(), topDown.rend()};
}

void addBox(Node& tab, Size size, Point at) {
  tab.add<ScaleSprite>(skin("spriteBack14_1"), 15).sized(size.width, size.height).at(at);
}

}  // namespace

GuildCreatePanel::GuildCreatePanel(Core& core, const GuildLogic& logic)
    : NodeOf(core.engine), Module(core), logic_(logic) {
  add<Sprite>(uiPicture("guild", "guildName")).at(-270, 140);
  // guildName_ is set only on the next line, but the tap reads it through this, when it has long
  // been filled.
  add<MenuItem>(uiPicture("guild", "nameBox")).at(20, 140).onTap([this] { guildName_->focus(); });
  guildName_ = &add<TextField>(20, 380, Align::Left)
                    .placeholder("点击输入公会名称")
                    .maxLength(10)
                    .at(20, 140);
  guildName_->onEnter([this] { create(); });
  // The length hint and the conditions below are text for the player. This panel checks neither;
  // the field only stops at 10.
  add<Label>(18, "(长度为2-5个汉字或4-10个字符)").colored(ColorConfig::gray).at(20, 95);

  addBox(*this, {560, 170}, {0, -40});
  add<Label>(22, "创建公会需要达到以下条件").colored(ColorConfig::heading).at(0, 15);
  const char* conditions[] = {"玩家等级超过25级", "金币50万"};
  for (int i = 0; i < 2; ++i) {
    // The two conditions stand at y -35 and -80, each dot level with its text.
    add<Sprite>(skin("dot")).at(-150, -35 - 45.0 * i);
    add<Label>(20, conditions[i]).anchored(0, 0.5).at(-130, -35 - 45.0 * i);
  }
  add<Button>(ButtonLook::confirm(), "创建").at(0, -200).onTap([this] { create(); });
}

// Reached from the button and from the enter key. A name of nothing but blanks is not sent; any
// other goes out untrimmed, with the blanks around it.
void GuildCreatePanel::create() {
  guildName_->blur();
  const std::string name = guildName_->text();
  if (trim(name).empty()) return;
  logic_.create(name);
}

GuildInfoPanel::GuildInfoPanel(Core& core, GuildModel& model)
    : NodeOf(core.engine), Module(core), model_(model) {
  addBox(*this, {860, 130}, {0, 130});
  const RowStyle caption{.caption = ColorConfig::heading};
  // Adds a caption with its value. The last argument stays on screen until updateGuildData first
  // finds the own guild.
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

  addBox(*this, {270, 350}, {-290, -120});
  add<Sprite>(uiPicture("guild", "notice")).at(-290, -120);
  addBox(*this, {570, 350}, {140, -120});
  // Starts half a cell's width left of the list's centre at x 140, so that the headings stand over
  // the columns of the cells.
  add<ColumnRow>(GuildMemberCell::columns, heading)
      .at(140 - GuildMemberCell::cellSize.width / 2, 30)
      .set({"成员", "职位", "等级", "战斗力", ""});
  scroll_ = &add<ScrollPanel<Value>>(Size{GuildMemberCell::cellSize.width, 270},
                                     rowsOf<GuildMemberCell>(model));
  scroll_->vertical().at(140, -145);

  watch(EventConfig::OnGuildMember, [this] { updateGuildMember(); });
  watch(EventConfig::OnGuildData, [this] { updateGuildData(); });
  // A member leaves when the change names a slot and its value is null: slot "p7" with null
  // removes p7. delMember then sends OnGuildMember, which redraws the list through the watch
  // above.
  watch(EventConfig::Gb_member, [this](const Event& event) {
    // A whole list of members, rather than one leaving, only redraws.
    if (!event.slot.empty() && event.value.isNull()) model_.delMember(event.slot);
    // Needed in each case, because delMember refreshes the list but not the values above it.
    updateGuildData();
  });
  watch(EventConfig::Gowner, [this] {
    // The record already holds the new owner when this event comes, so sorting puts him on top.
    // sortMembers sends no event, hence the redraw by hand.
    model_.sortMembers();
    updateGuildMember();
  });
  updateGuildData();
  updateGuildMember();
}

// Without a known own guild the labels keep what they last showed.
void GuildInfoPanel::updateGuildData() {
  const Guild* own = model_.ownGuild();
  if (!own) return;
  const Value& data = own->getData();
  nameLabel_->setValue(data["name"].text());
  levelLabel_->setValue(data["level"].text());
  // A count of 20 reads "20/30".
  numLabel_->setValue(data["num"].text() + '/' + std::to_string(maxMembers));
  leaderLabel_->setValue(data["ownerName"].text());
  expLabel_->setValue(data["exp"].text() + '/' + expGoal);
  // The contribution is the player's own and comes from his record, not from the guild's.
  contriLabel_->setValue(player().text("gexp"));
}

void GuildInfoPanel::updateGuildMember() { scroll_->setData(bottomUp(model_.getMemberList())); }

GuildManagePanel::GuildManagePanel(Core& core, GuildModel& model)
    : NodeOf(core.engine), Module(core), model_(model) {
  addBox(*this, {820, 400}, {0, -60});
  pages_ = &add<TabStrip>(TabStrip::Labels{"申请管理", "成员管理"}).at(-320, 175);
  pages_->onSelect([this](int page) { selectPage(page); });
  applyPage_ = &buildApplyPage();
  managePage_ = &buildManagePage();

  watch(EventConfig::OnApplyData, [this] { updateApplyData(); });
  // A change in the stored applications makes the model gather them again; its OnApplyData then
  // brings the redraw.
  watch(EventConfig::Gb_apply, [this] { model_.setApplyDataList(); });
  watch(EventConfig::OnGuildMember, [this] { updateManageData(); });
  // The chosen member of a guild that the player has left means nothing any more.
  watch(EventConfig::OnGuildExit, [this] {
    // Both parts of the choice go together, or kick and trans could still send the id of a member
    // of the former guild.
    manageData_ = {};
    chosen_.clear();
  });
  selectPage(1);
  updateApplyData();
  updateManageData();
}

Node& GuildManagePanel::buildApplyPage() {
  Node& page = add<Group>();
  page.add<ColumnRow>(std::vector<double>(GuildApplyCell::columns), heading)
      .at(-GuildApplyCell::cellSize.width / 2, 115)
      .set({"姓名", "等级", "战斗力", "职业", "操作"});
  // The row passes the applicant's id into the request. The row itself goes only when the model's
  // list changes.
  applyScroll_ = &page.add<ScrollPanel<Value>>(
      Size{GuildApplyCell::cellSize.width, 285},
      rowsOf<GuildApplyCell>([this](const Id& id) { request(RPC::applyPass, id); }));
  applyScroll_->vertical().at(0, -45);
  page.add<Button>(ButtonLook::plain(), "全部拒绝").at(0, -225).onTap([this] { ignoreAll(); });
  return page;
}

Node& GuildManagePanel::buildManagePage() {
  Node& page = add<Group>();
  page.add<ColumnRow>(std::vector<double>(GuildManageCell::columns), heading)
      .at(-GuildManageCell::cellSize.width / 2, 115)
      .set({"姓名", "等级", "战斗力", "贡献", "最后登录"});
  // The rows share chosen_ with the panel, so select and clear must act on this same object, which
  // has to live as long as they do.
  manageScroll_ = &page.add<ScrollPanel<Value>>(
      Size{GuildManageCell::cellSize.width, 285},
      rowsOf<GuildManageCell>(chosen_, [this](const Value& member) { setManageData(member); }));
  manageScroll_->vertical().at(0, -45);
  page.add<Button>(ButtonLook::plain(), "驱逐").at(-120, -225).onTap([this] { kick(); });
  page.add<Button>(ButtonLook::plain(), "转让").at(120, -225).onTap([this] { trans(); });
  return page;
}

// Page 1 holds the applications and page 2 the members; the strip is set too, as the constructor
// calls this without a tap.
void GuildManagePanel::selectPage(int index) {
  currentPage_ = index;
  pages_->setCurrent(index);
  applyPage_->setVisible(index == 1);
  managePage_->setVisible(index == 2);
}

void GuildManagePanel::updateApplyData() {
  applyScroll_->setData(bottomUp(model_.getApplyDataList()));
}

void GuildManagePanel::updateManageData() {
  manageScroll_->setData(bottomUp(model_.getMemberList()));
}

// Keeps a record for the requests and marks its id for the rows; one without the other would show
// a different member than the buttons act on.
void GuildManagePanel::setManageData(const Value& member) {
  manageData_ = member;
  chosen_.select(member["id"].text());
}

void GuildManagePanel::ignoreAll() const { request(RPC::refuseAll); }

// The chosen member is forgotten once the request is out, so tapping again sends nothing until
// another is chosen. His row stays until the model drops him.
void GuildManagePanel::kick() {
  if (manageData_.isNull()) return;
  request(RPC::guildKick, manageData_["id"].text());
  manageData_ = {};
  chosen_.clear();
}

// The choice stays after the request, so a further tap sends it once more.
void GuildManagePanel::trans() const {
  if (!manageData_.isNull()) request(RPC::guildGive, manageData_["id"].text());
}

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
  // The own guild's count comes as Gnum, changes in other guilds as OnGuildList, and b_gapply
  // tells of the player's own applications.
  for (const auto event : {EventConfig::OnGuildList, EventConfig::Gnum, EventConfig::b_gapply})
    watch(event, [this] { onGuildData(); });
  onGuildData();
}

// Ranking writes into the stored guilds, so the panel needs the directory writable. The pointers
// are used up here, before another guild can be taken.
void GuildListPanel::onGuildData() {
  std::vector<Value> rows;
  for (const Guild* guild : guilds_.getDataList()) rows.push_back(guild->getData());
  scroll_->setData(bottomUp(rows));
}

}  // namespace zumel
