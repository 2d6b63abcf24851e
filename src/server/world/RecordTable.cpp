/*
 * Holds a whole table in memory, read once by the constructor, and writes a record when the
 * transaction that changed it commits. `change` hands out the record and joins that transaction
 * with a way to save it and a way to undo it, while `find` shows edits at once.
 */
#include "server/world/RecordTable.h"

#include <fmt/format.h>

#include <stdexcept>

#include "server/host/Storage.h"
#include "server/world/PlayerStore.h"
#include "server/world/World.h"

namespace zumel::server {
namespace {

void orThrow(bool good, const std::string& table) {
  if (!good) throw std::runtime_error("the " + table + " database has failed");
}

}  // namespace

RecordTable::RecordTable(World& world, std::string table)
    : world_(world), table_(std::move(table)) {
  Storage& storage = world_.host.store.storage();
  orThrow(storage.updateDb(fmt::format(
              "CREATE TABLE IF NOT EXISTS `{}` (`aid` {}, `name` TEXT UNIQUE, `data` LONGBLOB){}",
              table_, storage.dialect().generatedId, storage.dialect().tableOptions)),
          table_);
  const auto rows = storage.selectDb(fmt::format("SELECT `aid`, `data` FROM `{}`", table_));
  orThrow(rows.has_value(), table_);
  // Ids are the `aid` as text and are turned back into numbers for the statements in `change`, so
  // an id must read as a number.
  for (const Value& row : *rows) {
    records_[row["aid"].text()] = row["data"];
    stored_.insert(row["aid"].text());
  }
}

const Value* RecordTable::find(const Id& id) const {
  const auto found = records_.find(id);
  return found == records_.end() ? nullptr : &found->second;
}

Value& RecordTable::change(const Id& id) {
  // This must come before `records_[id]`, which makes a missing entry. `join` keeps only the first
  // participant for a key, so on a second change the copy taken then, already edited, is dropped.
  const Value* found = find(id);
  const std::optional<Value> before = found ? std::optional(*found) : std::nullopt;
  const bool wasStored = stored_.contains(id);
  world_.join(
      &records_[id],
      [this, id] {
        Storage& storage = world_.host.store.storage();
        // Read at commit, so edits made through the returned reference are included.
        const Value& record = records_.at(id);
        const bool stored =
            stored_.contains(id)
                ? storage.updateDb(
                      fmt::format("UPDATE `{}` SET `name` = ?, `data` = ? WHERE `aid` = ?", table_),
                      {record["name"], record, Value(id).number()})
                : storage.updateDb(
                      fmt::format("INSERT INTO `{}` (`aid`, `name`, `data`) VALUES (?, ?, ?)",
                                  table_),
                      {Value(id).number(), record["name"], record});
        orThrow(stored, table_);
        // Set only once the row is written; the undo takes it back if something later in the
        // commit fails, so that the next save inserts again.
        stored_.insert(id);
      },
      [this, id, before, wasStored] {
        // No earlier value means that this transaction made the record, so the entry goes
        // altogether.
        if (before)
          records_[id] = *before;
        else
          records_.erase(id);
        if (!wasStored) stored_.erase(id);
      });
  return records_[id];
}

}  // namespace zumel::server
