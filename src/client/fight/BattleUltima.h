// The cut-in of an ultimate skill: a picture slides across the screen while the battle stands
// still, and for a while a backdrop of flying streaks takes the place of the map.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class BattleMainUI;

class BattleUltima : public Module {
 public:
  // The container is the one that the camera moves.
  BattleUltima(Core& core, Node& container, BattleMainUI& hud);
  ~BattleUltima();

  // By the name of a picture in "res/ui/ultima/".
  void show(const std::string& name);
  bool holdsBattle() const { return static_cast<bool>(picture_); }

  // Keeps the backdrop in front of the camera.
  void step();

 private:
  void showSkill(const std::string& name);
  void hideSkill();
  void raiseBackdrop();

  Node& container_;
  BattleMainUI& hud_;
  NodeRef<> picture_, backdrop_;
  std::string path_;
  Subscription backdropTime_;
};

}  // namespace zumel
