// Turns the record's bags, what the party wears, and reward tables into what slots show.
#pragma once

#include "client/core/Module.h"
#include "client/item/SlotItem.h"
#include "rules/Party.h"

namespace zumel {

class ItemLogic : public Module {
 public:
  using Module::Module;

  // The colour of an item's name, by its quality. The rest of the interface has another palette.
  static Color getColor(const Key& quality);
  static std::string getIcon(const Row& item);

  // A bag in pages, of which the last may run past the bag's capacity.
  std::vector<SlotItems> generateItemScrollDataList(const BagType& bag, int cellsPerPage) const;
  // A party member's slots, each under its number within that member.
  SlotItems generateWornDataList(const Outfit& outfit, const PartyMember& member) const;
  static SlotItems generateEquipGemDataList(const SlotItem& equip);

  // The rewards of a row of "ItemTable", for the player's job.
  const Value::List& getItemTableData(const Key& rowId);

  void sort(const BagType& bag) const;
  void compose(const Id& gemId) const;

  SlotItem slotAt(const BagType& bag, const Key& key, Value index) const;

 private:
  IdMap<Value::List> itemTables_;
};

}  // namespace zumel
