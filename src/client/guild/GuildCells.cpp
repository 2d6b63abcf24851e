/*
 * Each row builds its labels and buttons once, and onUpdate() rewrites them from a new record.
 * Rows with a button or a choice also keep the id or the record, so a tap acts on what the row
 * shows at that moment. The effect of a tap is left to the callbacks given by the owner, and rows
 * without an id or a record ignore it.
 */
#include "client/guild/GuildCells.h"

#include "client/guild/GuildLogic.h"
#include "client/guild/GuildModel.h"
#include "engine/ScaleSprite.h"
#include "ui/Button.h"
#include "ui/Language.h"
#include "ui/Pictures.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

void addSeparator(Node& row, Size size) {
  row.add<ScaleSprite>(skin("split0"), Insets{1, 0})
      .sized(size.width - 20, 4)
      .at(size.width / 2, 1);
}

// The count must not exceed the columns that the row was built with.
void colour(ColumnRow& labels, size_t count, bool on) {
  for (size_t i = 0; i < count; ++i)
    labels.column(i).colored(on ? ColorConfig::white : ColorConfig::gray);
}

// The texts come out in the order of the fields, which has to match the order of the columns.
std::vector<std::string> texts(const Value& record, std::initializer_list<const char*> fields) {
  std::vector<std::string> out;
  for (const char* field : fields) out.push_back(record[field].text());
  return out;
}

}  // namespace

GuildMemberCell::GuildMemberCell(Engine& engine, const GuildModel& model)
    : ScrollCell(engine),
      model_(model),
      labels_(add<ColumnRow>(columns).at(0, cellSize.height / 2)) {
  addSeparator(*this, cellSize);
}

// Without the own guild's record the position keeps what it showed.
void GuildMemberCell::onUpdate(const Value& member) {
  // Read before set() rewrites all columns, so that it can be put back where there is no guild to
  // judge by.
  const std::string position = labels_.column(1).text();
  labels_.set({member["name"].text(), position, member["level"].text(), member["power"].text()});
  if (const Guild* own = model_.ownGuild()) {
    // The position is not part of the member's record: it follows from comparing the id with the
    // guild's owner.
    labels_.column(1).setText(member["id"].text() == own->getData()["owner"].text() ? "会长"
                                                                                    : "成员");
  }
  colour(labels_, columns.size(), member["on"].truthy());
}

// The last of the five columns is the button's place, so the labels get the first four, 90 to 520,
// and the button stands at 680.
GuildApplyCell::GuildApplyCell(Engine& engine, std::function<void(const Id&)> pass)
    : ScrollCell(engine),
      labels_(add<ColumnRow>(std::vector<double>(columns.begin(), columns.end() - 1))
                  .at(0, cellSize.height / 2)),
      pass_(add<Button>(ButtonLook::accept(), "通过").at(columns.back(), cellSize.height / 2)) {
  addSeparator(*this, cellSize);
  pass_.onTap([this, pass = std::move(pass)] {
    // Stays empty until a record with an id arrives, and an empty id is never passed on.
    if (!id_.empty()) pass(id_);
  });
}

void GuildApplyCell::onUpdate(const Value& applicant) {
  id_ = applicant["id"].text();
  std::vector<std::string> row = texts(applicant, {"name", "level", "power"});
  // The job goes in as its display text, as the fourth value for the fourth label.
  row.push_back(Language::getJob(applicant["job"]));
  labels_.set(row);
}

GuildManageCell::GuildManageCell(Engine& engine, Selection<Id>& chosen,
                                 std::function<void(const Value&)> choose)
    : ScrollCell(engine),
      choose_(std::move(choose)),
      labels_(add<ColumnRow>(columns).at(0, cellSize.height / 2)),
      mark_(add<SelectionMark>(skin("select2"), Size{782, 54}, 10)) {
  addSeparator(*this, cellSize);
  mark_
      .follow<Id>(chosen,
                  [this]() -> std::optional<Id> {
                    // A row without a member answers with no id, so that it cannot count as the
                    // chosen one.
                    const Id id = member_["id"].text();
                    return id.empty() ? std::nullopt : std::optional(id);
                  })
      .at(cellSize.center())
      .z(-1);
}

void GuildManageCell::onUpdate(const Value& member) {
  member_ = member;
  labels_.set(texts(member, {"name", "level", "power", "gexp", "logoutt"}));
  colour(labels_, columns.size(), member["on"].truthy());
  // The row may now hold another member although the choice itself has not changed, so the mark
  // has to be judged again.
  mark_.refresh();
}

void GuildManageCell::onTap(Point) {
  // Before the first record, or with an empty one, there is no member to choose.
  if (member_.isMap()) choose_(member_);
}

GuildListCell::GuildListCell(Engine& engine, const GuildLogic& logic,
                             std::function<void(const Id&)> apply)
    : ScrollCell(engine),
      logic_(logic),
      labels_(add<ColumnRow>(columns).at(0, cellSize.height / 2)),
      apply_(add<Button>(ButtonLook::accept(), "申请").at(715, cellSize.height / 2)) {
  addSeparator(*this, cellSize);
  labels_.column(0).colored(ColorConfig::heading);
  apply_.onTap([this, apply = std::move(apply)] {
    if (!id_.empty()) apply(id_);
  });
}

void GuildListCell::onUpdate(const Value& guild) {
  id_ = guild["id"].text();
  labels_.set({guild["rank"].text(), guild["name"].text(), guild["level"].text(),
               guild["num"].text() + "/30", guild["ownerName"].text()});
  // Judged when the row is updated, so a change of guild or of applications shows at the next
  // update. All three conditions must hold: a real row, a player without a guild, and no
  // application to this guild yet.
  apply_.setVisible(!id_.empty() && !logic_.hasGuild() && !logic_.isApplied(id_));
}

}  // namespace zumel
