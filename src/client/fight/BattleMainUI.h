// What is drawn over a running battle: the player's bars, the boss's bar, the combo counter, the
// stick and the skill pad.
#pragma once

#include "client/core/Module.h"
#include "client/fight/SkillPad.h"

namespace zumel {

class ControlCircle;
class Label2D;

class BattleMainUI : public NodeOf<BattleMainUI>, public Module {
 public:
  struct Gauge {
    double value = 0, maximum = 0;

    double share() const;
  };

  // The combo counter outlasts the battle, and goes into the next one as it was.
  BattleMainUI(Core& core, std::string name, const SkillPad::Skills& skills, Label2D& combo);

  // By its row of "Enemy".
  void addBoss(const Key& enemyId);

  void showPlayer(Gauge hp, Gauge energy);
  void showBoss(Gauge hp);

  // The combo counter, which the fight writes as its combos run; the HUD never does.
  Label2D& font() const { return *font_; }
  SkillPad& skillPad() const { return *skillPad_; }
  ControlCircle& controlPad() const { return *controlPad_; }

 private:
  Node* charHP_;
  Node* charEP_;
  Node* bossHP_ = nullptr;
  Label2D* font_;
  SkillPad* skillPad_;
  ControlCircle* controlPad_;
};

}  // namespace zumel
