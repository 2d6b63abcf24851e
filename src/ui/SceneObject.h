// An avatar: the looping figure of a character, a pet or a non-player character outside a fight.
// Its position is its foot point, and its children (a name, a marker) stand unscaled around that.
#pragma once

#include <set>

#include "data/ResLogic.h"
#include "engine/Node.h"

namespace zumel {

class SceneObject : public NodeOf<SceneObject> {
 public:
  // Whether the figure's textures stay in the cache when it has gone.
  enum class Textures { Keep, Remove };

  // It starts out standing.
  SceneObject(Engine& engine, const BattleRes& index, ResPack pack,
              Textures textures = Textures::Keep);
  ~SceneObject() override;

  const ResPack& resPack() const { return pack_; }
  const std::string& action() const { return action_; }

  // Answers whether the action was started: the current one is only with `force`, and one that the
  // figure lacks is logged and changes nothing.
  bool play(const std::string& action, bool force = false);
  // By the weapon's folder name. The old weapon's textures leave the cache.
  void setWeapon(const std::string& weaponRoot);

  // A flipped figure faces left.
  void setFlipX(bool flipped);
  bool getFlipX() const { return figure_.scaleX() < 0; }
  // Of the figure and its shadow.
  void setFigureScale(double scale);

  // The frame of the current action's body, unscaled.
  Size getCurrentSize() const { return bodySize_; }
  // In the parent's space.
  bool containsTouchLocation(Point point) const;
  // The point so far above the current frame, with the figure's scale applied.
  Point overhead(double gap) const { return {0, (bodySize_.height + gap) * figure_.scaleY()}; }

  // The shadow lies in a layer of its own, under all figures.
  void showShadow(Node& layer);
  void hideShadow() { shadow_.remove(); }
  // Takes the depth that goes with its place, and brings the shadow along.
  void update();

 private:
  Node& addPart(const std::string& path);
  void unload(std::string_view folder);

  const BattleRes& index_;
  ResPack pack_;
  Textures textures_;
  Node& figure_;
  NodeRef<> shadow_;
  std::string action_;
  Size bodySize_;
  std::set<std::string> usedKeys_;
};

}  // namespace zumel
