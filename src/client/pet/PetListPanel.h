// The pet roster: every pet on three tabs, eight cards to a page, with the player's pet money. It
// is built at scene entry and follows the record from then on, so that a pet's rise in level shows
// its popup whether the roster is open or not.
#pragma once

#include "client/core/Panel.h"
#include "client/pet/EventNames.h"
#include "client/pet/GuideSteps.h"
#include "client/pet/PetListCell.h"
#include "net/rpc/Pet.h"
#include "ui/ScrollPanel.h"

namespace zumel {

class PetUpPanel;
class TabStrip;

class PetListPanel : public Panel {
 public:
  using Page = std::vector<Id>;
  static constexpr size_t pageCells = 8;

  PetListPanel(Core& core, PetUpPanel& levelUp);

  void selectPage(int tab);
  int currentPage() const { return currentPage_; }
  // The tab's pages, from the lists as they were last built.
  std::vector<Page> tabPages(int tab) const;

  // While the detail panel stands over the roster, the roster takes no touches.
  void touchOff() { setTouches(false); }
  void touchOn() { setTouches(true); }
  bool touchIsOff() const { return touchOff_; }

  PetUpPanel& levelUp() const { return levelUp_; }

  // Offers the bounty hunter, where pet money is won.
  void askForPetMoney();

 private:
  void onClose() override;
  void buildLists();
  void updatePanelData(const Event& change, std::string_view container);
  void setTouches(bool on);
  void openPetCollectPanel();

  PetUpPanel& levelUp_;
  std::vector<std::vector<Id>> lists_;  // By tab, from 0.
  int currentPage_ = 1;
  bool touchOff_ = false;
  TabStrip* tabs_;
  ScrollPanel<Page>* petContainer_;
};

}  // namespace zumel
