// The character sheet: the party's pages on the left, and the bag, the training or the attributes
// on the right. A second tab holds the star souls.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class ItemFeature;
class Label;
class ProgressBar;
class PropertyManager;
class SheetMember;
class TabStrip;

// The views that higher features bring to the sheet. Each time one is chosen, it puts itself into
// the empty node that it is given. One that no feature brings is announced as not yet open.
struct SheetGuests {
  std::function<void(Node&place)> training, starSouls;
};

class CharPanel : public Panel {
 public:
  enum Tab { CharacterTab = 1, StarSoulTab };
  // The tabs' labels, in the order of Tab.
  static inline const std::vector<std::string> CharBtnList{"角色", "神拳"};

  CharPanel(Core& core, ItemFeature& items, const PropertyManager& properties,
            const SheetGuests& guests, SheetMember& shown);

  void selectPage(Tab tab);
  void openBag() { showOnTheRight(*bag_); }
  void openDetail() { showOnTheRight(*detail_); }
  void openTrain();

 private:
  void onClose() override;

  void addTabs(Node& frame);
  void addCharacterPage(Node& frame, const PropertyManager& properties, SheetMember& shown);
  Node& addBag(Node& parent);

  void showOnTheRight(Node& view);
  void updateExp();
  // Tells the player when it is not.
  bool isAvailable(bool present) const;

  ItemFeature& items_;
  const SheetGuests& guests_;

  TabStrip* tabs_;
  Node* characterPage_;
  Node* starSoulPage_;
  ProgressBar* progress_;
  Label* progressLabel_;
  Node* bag_;
  Node* training_;
  Node* detail_;
};

}  // namespace zumel
