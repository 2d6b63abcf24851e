// An object's animation as the fight knows it. Its frame clock times the skills, and its
// rectangles decide what hits what; whoever draws the battle only shows the pose that results.
#pragma once

#include <optional>

#include "battle/design/Figure.h"

namespace zumel::battle {

class BattleObj;

// What there is to draw. It stands still during a hit stop.
struct Pose {
  const FigureAction* action = nullptr;
  int frame = 0;
  double x = 0, y = 0;  // y includes the depth offset.
  double pz = 0;
  int dir = 1;
};

class BattleObjView {
 public:
  BattleObjView(const BattleObj& owner, Figure& figure, std::string_view act);

  // Starts the action unless it is the current one, and lets it loop.
  void play(std::string_view act);
  // As play(), but stays on the last frame but one.
  void hold(std::string_view act);
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  // Takes the pose, then advances the clock. Once in every logic frame, after all objects have run.
  void enterFrame();

  const std::string& act() const { return pose_.action->name; }
  int frame() const { return currentFrame_; }
  // The frame that the clock last advanced from.
  int lastFrame() const { return lastFrame_; }
  int totalFrames() const { return pose_.action->totalFrames(); }

  const Pose& pose() const { return pose_; }
  // Half the height of the anchor in the current animation, and in the first one.
  double halfAnchor() const;
  double head() const { return head_; }

  // Of the current frame, on the field. Nothing in a frame that cannot be hit, or cannot hit.
  std::optional<FrameRect> getHitRect() const;
  std::optional<FrameRect> getAttRect() const;

 private:
  using Rects = std::vector<FrameRect> AnimationRecord::*;

  void show();
  void place();
  std::optional<FrameRect> getRect(Rects rects, double minWidth) const;

  const BattleObj& owner_;
  Figure& figure_;
  Pose pose_;
  double head_;
  int currentFrame_ = 0, lastFrame_ = 0;
  bool isPlaying_ = true;
};

}  // namespace zumel::battle
