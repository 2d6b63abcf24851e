// The way into one dungeon: what it is, what it may drop, and the buttons that fight it or clear it
// quickly. Its argument is the dungeon's id.
#pragma once

#include "client/core/Panel.h"
#include "rules/DungeonLogic.h"
#include "ui/Rewards.h"

namespace zumel {

class Button;
class DungeonCard;
class Label;
class TitlePanel;
class TooltipManager;

class DungeonPanel : public Panel {
 public:
  DungeonPanel(Core& core, TooltipManager& tooltips);

 private:
  void reset(const Value& dungeonId) override;
  void setRaidState();

  void enterBattle();
  void raids();
  // If it falls short, offers the shop.
  bool checkVigor();

  DungeonLogic dungeons_{templates(), player()};
  Id dungeonId_;
  TitlePanel* panel_;
  DungeonCard* card_;
  Label* textLabel_;
  Label* vipLabel_;
  RewardStrip* cellContainer_;
  Button* raidBtn_;
};

}  // namespace zumel
