// The button that claims a reward, in one of its three states.
#pragma once

#include "ui/Button.h"

namespace zumel {

// Unchosen is a screen's button before a reward has been picked, such as one of several days.
enum class ClaimState { CanClaim, Claimed, NotYet, Unchosen };

struct ClaimCaptions {
  std::string canClaim = "领取奖励", claimed = "已领取", notYet = "不可领取", unchosen = "领取";

  // One caption whatever the state: only the button's look tells them apart.
  static ClaimCaptions same(const std::string& caption) {
    return {caption, caption, caption, caption};
  }
};

class ClaimButton : public NodeOf<ClaimButton, Button> {
 public:
  using Captions = ClaimCaptions;
  // Whether a button that cannot claim stops taking taps. Some screens let the server refuse.
  enum class WhenIdle { Disables, StaysEnabled };

  ClaimButton(Engine& engine, const ButtonLook& look, Captions captions = {},
              WhenIdle whenIdle = WhenIdle::Disables);
  ClaimButton(Engine& engine, const ButtonLook& look, Stretched stretched, Captions captions,
              WhenIdle whenIdle = WhenIdle::Disables);

  void setState(ClaimState state);
  ClaimState state() const { return state_; }

 private:
  Captions captions_;
  WhenIdle whenIdle_;
  ClaimState state_ = ClaimState::NotYet;
};

}  // namespace zumel
