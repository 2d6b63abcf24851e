// Whom the character sheet shows, and so whom its requests are about. The sheet's pager turns it;
// the sheet's views and the equipment's tooltips follow it without reaching into the sheet.
#pragma once

#include "client/core/Module.h"
#include "rules/Party.h"

namespace zumel {

class SheetMember : public Module {
 public:
  using Module::Module;

  // The page on which the sheet's pager last came to rest, counted from 1.
  int pageIndex() const { return pageIndex_; }
  // Nobody on a page past the party.
  std::optional<PartyMember> member() const;
  // A page past the party sends nothing.
  void requestForMember(const RequestName& ofCharacter, const RequestName& ofPet,
                        Value::List arguments) const;

  // Says that the pager has come to rest on a page, maybe the same.
  void turnTo(int page);
  Signal<> turned;

 private:
  int pageIndex_ = 1;
};

}  // namespace zumel
