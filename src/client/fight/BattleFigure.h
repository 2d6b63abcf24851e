// One battle object on the screen: the pose that the fight has given it, its shadow, its name or
// mark, and the sparks and numbers of the blows that it takes.
#pragma once

#include <map>
#include <vector>

#include "client/fight/EffectLayer.h"
#include "client/fight/HeadTexts.h"

namespace zumel {

namespace battle {
class BattleObj;
struct FigureAction;
struct HitReport;
}  // namespace battle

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

  // Their origin is the figure's foot point, and they are scaled with it.
  EffectLayer& backLayer() const { return backLayer_; }
  EffectLayer& frontLayer() const { return frontLayer_; }

 private:
  // Body, weapon and effect, as far as an action has them.
  using Parts = std::vector<FigureSprite*>;

  void addCaption();
  void showPose();
  const Parts& partsOf(const battle::FigureAction& action);
  Point textOrigin() const;

  const battle::BattleObj& obj_;
  const BattleRes& index_;
  Node& viewLayer_;
  EffectLayer& backLayer_;
  EffectLayer& frontLayer_;
  NodeRef<> shadow_;
  Node* name_ = nullptr;
  HeadTexts texts_;
  std::map<const battle::FigureAction*, Parts> parts_;
  const battle::FigureAction* shown_ = nullptr;
};

}  // namespace zumel
