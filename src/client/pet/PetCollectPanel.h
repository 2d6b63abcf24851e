// The collection: sets of pets by type, each claimed once for a lasting bonus when all its pets
// have reached their levels. The types stand in a column of tabs, seven to a page, and the sets of
// the chosen one in a list that has the first set at the bottom.
#pragma once

#include "client/core/Panel.h"
#include "client/pet/PetCollectCell.h"
#include "client/pet/PetCollectTypeCell.h"
#include "ui/ScrollPanel.h"

namespace zumel {

class PetCollectPanel : public Panel {
 public:
  static constexpr size_t maxTypeCell = 7;

  explicit PetCollectPanel(Core& core);

  void select(const Row& type);
  // Refills the sets of the chosen type.
  void update();
  // Closes the collection for the roster.
  void back();

  Selection<Id> chosen;

 private:
  void onClose() override;
  void setType();
  void initCollectList();

  std::map<Id, std::vector<const Row*>> collectList_;  // By type, in the order of `order`.
  const Row* data_ = nullptr;
  ScrollPanel<std::vector<CollectType>>* types_;
  ScrollPanel<const Row*>* sets_;
};

}  // namespace zumel
