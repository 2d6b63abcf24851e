// Talking to a non-player character: first its list of quests, then one of them with its rewards,
// whose one button Space, Enter or J also presses. Its argument is the character's id.
#pragma once

#include "client/core/Panel.h"
#include "client/world/NpcLogic.h"
#include "ui/ScrollPanel.h"

namespace zumel {

class Button;
class CaptionValue;
class Label;
class RewardStrip;
class Sprite;
class TooltipManager;

class NpcPanel : public Panel {
 public:
  NpcPanel(Core& core, const QuestLogic& quests, NpcLogic& npcs, TooltipManager& tooltips);

  // While open, it turns to the other character in place.
  void open(const Value& npcId) override;
  // There is no way back to the list but opening the panel again.
  void showQuest(const QuestEntry& entry);

 private:
  void buildQuestView(TooltipManager& tooltips);
  void onClose() override;

  const QuestLogic& quests_;
  NpcLogic& npcs_;
  Id questId_;

  Sprite* portrait_;
  Label *name_, *dialogue_;
  CaptionValue *gold_, *exp_;
  Node *listView_, *questView_;
  ScrollPanel<QuestEntry>* list_;
  RewardStrip* items_;
  Button *acceptBtn_, *claimBtn_;
  Subscription key_;
};

}  // namespace zumel
