/*
 * Keeps an object's animation clock and turns the current frame's rectangles into field
 * coordinates. play() and hold() choose the action, enterFrame() copies the owner's position into
 * the pose and moves the clock on, and the rectangle getters read the clock and the owner
 * directly. After enterFrame() a playing clock is therefore already one step past the frame in the
 * pose.
 */
#include "battle/field/BattleObjView.h"

#include "battle/field/BattleObj.h"

namespace zumel::battle {

BattleObjView::BattleObjView(const BattleObj& owner, Figure& figure, std::string_view act)
    : owner_(owner), figure_(figure), pose_{&figure.action(act)}, head_(halfAnchor()) {
  place();
}

void BattleObjView::play(std::string_view act) {
  isPlaying_ = true;
  // Asking again for the current action only resumes it, so states may call this in every frame
  // without restarting it.
  if (act == this->act()) return;
  pose_.action = &figure_.action(act);
  gotoAndPlay(0);
}

void BattleObjView::hold(std::string_view act) {
  play(act);
  const int last = totalFrames() - 1;
  // With 10 frames, 9 is set back to 8; the clock then advances to 9 and the next call sets it
  // back again. It must be called every frame, or the clock wraps to 0. With a single frame, -1 is
  // clamped to 0.
  if (currentFrame_ >= last) gotoAndPlay(last - 1);
}

void BattleObjView::gotoAndPlay(int frame) {
  isPlaying_ = true;
  currentFrame_ = std::max(frame, 0);
  show();
}

void BattleObjView::gotoAndStop(int frame) {
  gotoAndPlay(frame);
  isPlaying_ = false;
}

void BattleObjView::enterFrame() {
  if (owner_.isFreeze()) return;
  place();
  show();
  if (!isPlaying_) return;
  lastFrame_ = currentFrame_;
  currentFrame_ = currentFrame_ >= totalFrames() - 1 ? 0 : currentFrame_ + 1;
}

// The clock may be set past the end. The pose then shows the last frame, while getRect() finds no
// rectangle beyond the body's own frames.
void BattleObjView::show() { pose_.frame = std::min(currentFrame_, totalFrames() - 1); }

void BattleObjView::place() {
  pose_.x = owner_.x();
  pose_.y = owner_.y + owner_.pz();
  pose_.pz = owner_.pz();
  pose_.dir = owner_.dir();
}

double BattleObjView::halfAnchor() const {
  const AnimationRecord* body = pose_.action->body;
  return body ? body->position.y / 2 : 0;
}

std::optional<FrameRect> BattleObjView::getHitRect() const {
  return getRect(&AnimationRecord::hitRect, 0);
}

// A fast mover's strike reaches back over its whole move, so that it cannot jump a target.
std::optional<FrameRect> BattleObjView::getAttRect() const {
  return getRect(&AnimationRecord::attRect, owner_.sweep());
}

std::optional<FrameRect> BattleObjView::getRect(Rects rects, double minWidth) const {
  const AnimationRecord* body = pose_.action->body;
  if (!body || currentFrame_ >= body->frameCount()) return std::nullopt;
  const FrameRect& rect = (body->*rects)[currentFrame_];
  if (rect.empty()) return std::nullopt;

  const double scale = owner_.data().dataScale, x = owner_.x(), y = owner_.y;
  const double front = (rect.x2 - body->position.x) * scale;
  double back = (rect.x1 - body->position.x) * scale;
  // Only the back edge moves. With front 80, back 30 and a sweep of 120, back becomes -40, so the
  // reach ahead stays the same.
  if (minWidth > 0 && minWidth > front - back) back = front - minWidth;
  const double top = y + (rect.y1 - body->position.y) * scale;
  const double bottom = y + (rect.y2 - body->position.y) * scale;
  // Facing left mirrors the rectangle around x and swaps the edges to keep x1 the smaller: at x
  // 500, 30 to 80 ahead becomes 420 to 470.
  if (owner_.dir() < 0) return FrameRect{x - front, top, x - back, bottom};
  return FrameRect{x + back, top, x + front, bottom};
}

}  // namespace zumel::battle
