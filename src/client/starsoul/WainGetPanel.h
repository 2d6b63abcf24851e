// Astrology: five tiers of draws, each for its price in gold while the server keeps it lit, and the
// temporary bag that the drawn souls wait in until they are collected or sold.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class AstrologyLogic;
class MenuItemForGuide;
class WainLogic;
class WainTempCell;
template <class Cell>
class CellContainer;

class WainGetPanel : public Panel {
 public:
  WainGetPanel(Core& core, const WainLogic& souls, AstrologyLogic& astrology);

 private:
  void addCounters();
  void addTiers();
  void addTempBag();
  void onClose() override;

  void openWainPanel();
  void openWainShopPanel();
  void onWainBtnUpdate();
  void onWainTempUpdate();

  const WainLogic& souls_;
  AstrologyLogic& astrology_;
  std::vector<MenuItemForGuide*> tierButtons_;
  CellContainer<WainTempCell>* cellContainer_ = nullptr;
};

}  // namespace zumel
