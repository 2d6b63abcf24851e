/*
 * Shows a skill's icon under a cooldown sweep. The timer's visibility is also the state: sweep()
 * shows it with the cover, the end of the fill hides both, and sweeping() reads it.
 */
#include "client/fight/SkillButton.h"

#include "data/PathConfig.h"
#include "engine/ProgressTimer.h"

namespace zumel {

SkillButton::SkillButton(Engine& engine, const std::string& frame, const std::string& icon)
    : NodeOf(engine) {
  constexpr double side = 76;
  add<Sprite>(frame);
  // The frame stays outside this group, so greying and popping change only what lies within it.
  face_ = &add<Group>();
  face_->add<Sprite>(icon).sized(side, side);
  cover_ = &face_->add<Sprite>("res/icon/battle/black" + PathConfig::iconFormat).hidden();
  timer_ = &face_->add<ProgressTimer>(icon).sized(side, side).hidden();
}

void SkillButton::setAffordable(bool affordable) { face_->setGray(!affordable); }

void SkillButton::sweep(double seconds) {
  showSweep(true);
  // Without this, the end of an earlier sweep would hide the new one too soon.
  timer_->stopAllActions();
  timer_->run(sequence({fillUp(seconds), call([this] {
                          showSweep(false);
                          face_->setScale(1.5);
                          face_->run(scaleTo(0.4, 1));
                        })}));
}

void SkillButton::setSweepPaused(bool paused) { timer_->setActionsPaused(paused); }

bool SkillButton::sweeping() const { return timer_->visible(); }

void SkillButton::showSweep(bool shown) {
  cover_->setVisible(shown);
  timer_->setVisible(shown);
}

}  // namespace zumel
