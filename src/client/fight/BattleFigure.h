// One battle object on the screen: the pose that the fight has given it, its shadow, its name or
// mark, and the sparks and numbers of the blows that it takes.
#pragma once

#include <map>

#include "client/fight/HeadTexts.h"

namespace zumel {

namespace battle {
class BattleObj;
struct FigureAction;
struct HitReport;
}  // namespace battle

class BattleRes;
class EffectLayer;
class FigureSprite;

// How high the camera holds the container of the field.
inline constexpr double fieldPos = 400;

class BattleFigure {
 public:
  BattleFigure(const battle::BattleObj& obj, Node& layer, const BattleRes& index,
               FontManager& fonts);
  BattleFigure(const BattleFigure&) = delete;
  ~BattleFigure();

  // After each logic frame.
  void enterFrame();

  void showHit(const battle::HitReport& hit);
  void showMiss();

 private:
  // Body, weapon and effect, as far as an action has them.
  using Parts = std::vector<FigureSprite*>;

  void addCaption();
  void showPose();
  const Parts& partsOf(const battle::FigureAction& action);
  double overHead() const;
  Point textOrigin() const;

  const battle::BattleObj& obj_;
  const BattleRes& index_;
  Node& viewLayer_;
  EffectLayer& frontLayer_;
  NodeRef<> shadow_;
  HeadTexts texts_;
  std::map<const battle::FigureAction*, Parts> parts_;
  const battle::FigureAction* shown_ = nullptr;
};

}  // namespace zumel
