// What the strengthening and advance tabs share: the party's pages on the left, on which a worn
// equipment is chosen, and on the right the details of the one chosen. The choice is a slot of a
// party member, and the details read its record anew each time they are drawn.
#pragma once

#include <optional>

#include "client/character/SheetMember.h"
#include "client/core/Module.h"
#include "client/growth/GuideSteps.h"
#include "rules/Party.h"
#include "ui/Selection.h"

namespace zumel {

class EquipPanel;
class ForgeTab;
class ItemFeature;
class Label;
class PartyPager;

// The one highlight of the slots of both tabs: it stands on the slot last tapped, in either tab,
// while each tab keeps its own choice.
struct ForgeMark {
  const ForgeTab* tab;
  PartySlot slot;

  bool operator==(const ForgeMark&) const = default;
};
using ForgeHighlight = Selection<ForgeMark>;

class ForgeTab : public NodeOf<ForgeTab>, public Module {
 public:
  // A tap on an occupied slot of this tab's pages.
  void select(PartySlot slot);
  const Selection<PartySlot>& chosen() const { return chosen_; }
  const ForgeHighlight& highlight() const { return highlight_; }
  const std::string& name() const { return name_; }

 protected:
  ForgeTab(Core& core, ItemFeature& items, ForgeHighlight& highlight, std::string name,
           GuideStep selectStep);

  // The record of the chosen equipment, or nothing.
  const Value* selected() const;
  // The request of the character or of a pet, which names first the page of the party that shows
  // the pet now, less one: 1 for the first pet shown, whichever battle slot it holds. The page on
  // which the choice was made may show another pet by now, and the server reads the number as a
  // page of the party as it stands.
  void requestForSelection(const RequestName& ofCharacter, const RequestName& ofPet) const;
  // Lets the tutorial find a widget as "<tab>.<member>".
  template <class T>
  T& anchor(std::string_view member, T& node) {
    core().anchors.add(name_ + '.' + std::string(member), node);
    return node;
  }

  // The right-hand area, and in it what shows only while an equipment is chosen. Both stand
  // around its middle.
  Node& area() const { return *area_; }
  Node& details() const { return *details_; }
  // Instead of the details.
  void showNotice(std::string text);
  // Fills the details for the chosen equipment, which is there.
  virtual void reset(const Value& equip) = 0;

 private:
  void refresh();

  std::string name_;
  GuideStep selectStep_;
  Selection<PartySlot> chosen_;
  ForgeHighlight& highlight_;
  SheetMember shown_;
  Node* area_;
  Label* notice_;
  Node* details_;
};

}  // namespace zumel
