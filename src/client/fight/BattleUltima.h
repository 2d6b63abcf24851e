// The cut-in of an ultimate skill: a picture slides across the screen while the battle stands
// still, and for a while a backdrop of flying streaks takes the place of the map.
#pragma once

#include <functional>

#include "client/core/Module.h"

namespace zumel {

class BattleMainUI;

class BattleUltima : public Module {
 public:
  // The container is the one that the camera moves. `ownView` gives where the camera would hold
  // it for the player's own character, which the backdrop stays before even when the camera
  // follows a pet.
  BattleUltima(Core& core, Node& container, BattleMainUI& hud, std::function<Point()> ownView);
  ~BattleUltima();

  // By the name of a picture in "res/ui/ultima/".
  void show(const std::string& name);
  bool holdsBattle() const { return static_cast<bool>(picture_); }

  // Keeps the backdrop before the player's own character.
  void step();

 private:
  void showSkill(const std::string& name);
  void hideSkill();
  void raiseBackdrop();

  Node& container_;
  BattleMainUI& hud_;
  std::function<Point()> ownView_;
  NodeRef<> picture_, backdrop_;
  std::string path_;
  Subscription backdropTime_;
};

}  // namespace zumel
