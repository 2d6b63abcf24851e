// Records of one kind that the server keeps beside the players, in a table of their own with a name
// column that must be unique: guilds, unions. Each is stored with the transaction that changes it,
// and put back as it was if that transaction is undone.
#pragma once

#include <set>
#include <string>

#include "base/Value.h"

namespace zumel::server {

class World;

class RecordTable {
 public:
  // Makes the table if it is not there and reads it. Throws when the storage fails.
  RecordTable(World& world, std::string table);

  const IdMap<Value>& records() const { return records_; }
  // Null for an id that has no record.
  const Value* find(const Id& id) const;
  // The record as it is now, made if it is not there; it is stored at the end of the transaction.
  Value& change(const Id& id);

 private:
  World& world_;
  std::string table_;
  IdMap<Value> records_;
  std::set<Id> stored_;  // Those that have a row already.
};

}  // namespace zumel::server
