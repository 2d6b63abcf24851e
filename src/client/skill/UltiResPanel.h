// The seven elements, where miracle energy is won: seek one at random while seeks are left, light
// one for diamonds, and with all seven lit summon the miracle. The server decides every outcome;
// the screen asks without checking, and plays what it is told.
#pragma once

#include <array>

#include "client/core/Panel.h"
#include "client/skill/EventNames.h"
#include "client/skill/GuideSteps.h"
#include "rules/DragonPearls.h"

namespace zumel {

class Button;
class MenuItem;
class MoneyLabel;

class UltiResPanel : public Panel {
 public:
  static constexpr int elements = DragonPearls::elements;

  explicit UltiResPanel(Core& core);

  // The server's answers.
  void onGetPearl(int element);
  void onLightPearl();
  void onCallDragon();
  // The energy shown keeps to what a roll has told so far, not to the record: the record's pushes
  // come before the roll that should reveal them.
  void onDragonMoneyUpdate();

  bool isLit(int element) const;

 private:
  void onClose() override;

  void addElements();
  void onPearlUpdate();
  void resetNum();
  void openUltiPanel();
  // Over the middle of the window.
  void rise(const std::string& text) const;

  MoneyLabel* dragonMoney_;
  std::array<MenuItem*, elements> dragons_;
  Button* btn1_;
  // What the rolls and the miracle put up, taken down when the screen closes.
  Node* shows_;
};

}  // namespace zumel
