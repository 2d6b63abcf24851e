// The banquet: once a day, while its window is open, the player may attend.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class ActivityLogic;
class Button;

class PartyPanel : public Panel {
 public:
  PartyPanel(Core& core, const ActivityLogic& activities);

  static constexpr const char* activityId = "activity13";

 private:
  void reset(const Value& = {}) override { update(); }
  // Only at opening and when `party` changes: a window that opens meanwhile waits for those.
  void update();

  const ActivityLogic& activities_;
  Button* button_;
};

}  // namespace zumel
