// The mount screen: the mount of its stage, its stage and stars, what its level adds now and at the
// next, the way to the next level, and the three kinds of training. The server trains; the screen
// asks, and follows the record, open or closed.
#pragma once

#include <array>

#include "client/character/EventNames.h"
#include "client/core/Panel.h"
#include "client/guide/EventNames.h"
#include "client/ride/GuideSteps.h"
#include "rules/RideLogic.h"

namespace zumel {

class Button;
class ColumnRow;
class Label;
class ProgressBar;
class Sprite;

class RidePanel : public Panel {
 public:
  // The flat additions to hit points, attack, defence, hit, dodge and energy, and the rate of
  // energy recovery, in the order of the columns of "Ride".
  static constexpr std::array<const char*, RideLogic::bonusPairs> RidePropertyList{
      "112", "211", "221", "251", "261", "132", "135"};

  explicit RidePanel(Core& core);

  // The server's word that a training hit hard.
  void onRideCrit();

 private:
  void reset(const Value& = {}) override;
  void onClose() override;

  void addBonusPane();
  void addBottomPane();
  int level() const;
  void trainRide(const char* trainType);
  void resetNum();
  void onRideUpdate(const Value& exp, const Value& oldExp);

  void setStage(int level);
  void setLabel(int level);
  void setProgress(int level, double exp);
  void setImg(int level);
  void settle();
  void labelMove(int level);
  void imageMove(int level);

  Node* picturePane_;
  Sprite* picture_;
  NodeRef<Sprite> arriving_;
  std::vector<ColumnRow*> lines_;
  std::vector<Sprite*> stars_;
  Label* stage_;
  ProgressBar* bar_;
  Label* barText_;
  Button* trainBtn1_;
};

}  // namespace zumel
