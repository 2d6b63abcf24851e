// Decides whether a step of the tutorial is due, and points the one arrow at its target. The arrow
// is a child of that target, so it may be waiting on a screen that is closed.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class GuideArrow;

class GuideLogic : public Module {
 public:
  explicit GuideLogic(Core& core);

  // Takes the arrow away, wherever it stands.
  void hideArrow();
  // For a beginner who walks off: takes the arrow away, and soon points at the quest trace.
  void showQuestTraceArrow();
  // Points at the quest trace now, unless there is an arrow.
  void questTraceTick();
  // Point at the dungeon screen's enter or raid button, unless there is an arrow.
  void showDungeonArrow();
  void showRaidArrow();

  // Null while the step's screen is not built, or lacks what the row names.
  static Node* findTarget(const Anchors& anchors, const Row& step);

 private:
  void showArrow(const Key& stepId);
  bool isDue(const Row& step) const;
  // Puts the step's arrow on the character screen, at the bag's cell of a weapon.
  void bagArrowShow(const Row& step, Node& charPanel);
  // A hint is shown whatever the progress, and the server does not hear of it.
  void showHint(GuideStep step, std::string_view anchor);

  NodeRef<GuideArrow> arrow_;
  Subscription idleTimer_;
};

}  // namespace zumel
