/*
 * Keeps one `player` row per account and throws when a statement fails. The constructor brings the
 * table up to the columns that the other methods use, so they need not check for them. `add`
 * stores only an account and its password hash; `save` later fills in the name, its skeleton, the
 * record and the notes, which the finders read back. `database_` works on the same storage as
 * `storage_`, so statements through either belong to the transaction that `atomically` opens.
 */
#include "server/world/PlayerStore.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "server/util/ReadableText.h"

namespace zumel::server {
namespace {

constexpr const char* table = "player";

template <class Result>
Result orThrow(Result result) {
  // A result that tests false is a failed query, not an empty one: no rows or a null value pass,
  // so callers still check `empty` or `isNull`.
  if (!result) throw std::runtime_error("the players' database has failed");
  return result;
}

Value skeletonOf(const Value& name) {
  return name.isText() ? Value(nameSkeleton(name.text())) : Value();
}

}  // namespace

// `database_` is declared after `storage_` and is built from it, so the order of the two members
// matters.
PlayerStore::PlayerStore(std::unique_ptr<Storage> storage) : storage_(std::move(storage)) {
  const Storage::Dialect& dialect = storage_->dialect();
  orThrow(storage_->updateDb(fmt::format(
      "CREATE TABLE IF NOT EXISTS `player` (`aid` {}, `account` TEXT UNIQUE, `password` TEXT, "
      "`name` TEXT UNIQUE, `data` LONGBLOB, `notes` LONGBLOB){}",
      dialect.generatedId, dialect.tableOptions)));
  // Stores made before the mark existed get it now.
  if (orThrow(storage_->selectDb(dialect.hasColumn, {table, "gm"}))->empty()) {
    // The default marks the rows that are there already with 0, which `isGameMaster` reads as no.
    orThrow(storage_->updateDb("ALTER TABLE `player` ADD COLUMN `gm` INT NOT NULL DEFAULT 0"));
  }
  // A name's look is kept beside it, so that a look-alike of any name is found taken at once. The
  // names stored before it was kept get theirs now, and stay as they are.
  if (orThrow(storage_->selectDb(dialect.hasColumn, {table, "skeleton"}))->empty()) {
    // Without a default, older rows hold NULL here, and the query below finds them by that.
    orThrow(storage_->updateDb("ALTER TABLE `player` ADD COLUMN `skeleton` VARCHAR(255)"));
  }
  // Not unique, since names stored earlier may share a look and must be able to stay.
  orThrow(
      storage_->updateDb("CREATE INDEX IF NOT EXISTS `player_skeleton` ON `player` (`skeleton`)"));
  // Rows without a name are left out: they have no skeleton to get and would come up again at each
  // start.
  const auto unseen = orThrow(storage_->selectDb(
      "SELECT `aid`, `name` FROM `player` WHERE `name` IS NOT NULL AND `skeleton` IS NULL"));
  if (!unseen->empty()) {
    // All in one transaction: after a failure the skeletons are still NULL, and the next start
    // finds the same rows.
    atomically([&] {
      for (const Value& row : *unseen) {
        orThrow(database_.setColumns(table, row["aid"].integer(),
                                     Value::object({{"skeleton", skeletonOf(row["name"])}})));
      }
    });
  }
}

std::optional<PlayerStore::Account> PlayerStore::find(const std::string& account) {
  const Value row =
      *orThrow(database_.findRow(table, "account", account, {"aid", "password", "data", "notes"}));
  if (row.isNull()) return std::nullopt;
  return Account{row["aid"].text(), row["password"].text(), row["data"], row["notes"]};
}

std::optional<PlayerStore::Account> PlayerStore::findById(const Id& playerId) {
  const auto aid = Value(playerId).toNumber();
  // Only whole numbers can be an `aid`. Without this check the cast below would cut 12.5 down to
  // 12 and find another player's row.
  if (!aid || *aid != std::trunc(*aid)) return std::nullopt;
  const Value row = *orThrow(database_.getColumns(table, static_cast<Database::Aid>(*aid),
                                                  {"aid", "password", "data", "notes"}));
  if (row.isNull()) return std::nullopt;
  return Account{row["aid"].text(), row["password"].text(), row["data"], row["notes"]};
}

PlayerStore::Account PlayerStore::add(const std::string& account, const std::string& passwordHash) {
  const auto aid = orThrow(
      database_.insert(table, Value::object({{"account", account}, {"password", passwordHash}})));
  return {std::to_string(*aid), passwordHash};
}

// The table itself keeps out only exact duplicates, so a look-alike is caught only by asking here
// before a name is given.
bool PlayerStore::hasName(const std::string& name) {
  return !orThrow(database_.findRow(table, "name", name, {"aid"}))->isNull() ||
         !orThrow(database_.findRow(table, "skeleton", nameSkeleton(name), {"aid"}))->isNull();
}

std::optional<Value> PlayerStore::load(const Id& playerId) {
  const auto aid = Value(playerId).toNumber();
  if (!aid || *aid != std::trunc(*aid)) return std::nullopt;
  const Value data = *orThrow(database_.getColumn(table, static_cast<Database::Aid>(*aid), "data"));
  // An account without a character has no map in `data` and so counts as having no record.
  return data.isMap() ? std::optional(data) : std::nullopt;
}

bool PlayerStore::setGameMaster(const std::string& account, bool gameMaster) {
  const Value row = *orThrow(database_.findRow(table, "account", account, {"aid"}));
  if (row.isNull()) return false;
  // `save` leaves `gm` out of its columns, so storing a character does not touch the mark.
  return orThrow(database_.setColumns(table, row["aid"].integer(),
                                      Value::object({{"gm", gameMaster ? 1 : 0}})));
}

bool PlayerStore::isGameMaster(const Id& playerId) {
  const auto aid = Value(playerId).toNumber();
  if (!aid) return false;
  return *orThrow(database_.getColumn(table, static_cast<Database::Aid>(*aid), "gm")) == 1;
}

std::vector<PlayerStore::Account> PlayerStore::characters() {
  std::vector<Account> accounts;
  const auto rows = orThrow(storage_->selectDb(
      "SELECT `aid`, `password`, `data`, `notes` FROM `player` WHERE `data` IS NOT NULL"));
  for (const Value& row : *rows) {
    accounts.push_back({row["aid"].text(), row["password"].text(), row["data"], row["notes"]});
  }
  return accounts;
}

void PlayerStore::save(const Value& record, const Value& notes) {
  // The row is chosen by the record's own `id`. Name and skeleton are taken from the same record
  // and written together, so that `hasName` does not compare against the look of an old name.
  orThrow(database_.setColumns(table, record["id"].integer(),
                               Value::object({{"name", record["name"]},
                                              {"skeleton", skeletonOf(record["name"])},
                                              {"data", record},
                                              {"notes", notes.map()}})));
}

void PlayerStore::atomically(const std::function<void()>& write) {
  // Each call sends its own BEGIN and COMMIT, so `write` must not call this again.
  orThrow(storage_->updateDb("BEGIN"));
  try {
    write();
    orThrow(storage_->updateDb("COMMIT"));
  } catch (...) {
    // A failed COMMIT ends up here too. The result is ignored, so that the caller gets the first
    // error.
    storage_->updateDb("ROLLBACK");
    throw;
  }
}

}  // namespace zumel::server
