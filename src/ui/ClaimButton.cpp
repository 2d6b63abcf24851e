/*
 * Keeps a claim button's caption and whether it takes taps in step with the state of its reward.
 * Both constructors end in setState, so a new button is already consistent.
 */
#include "ui/ClaimButton.h"

namespace zumel {

ClaimButton::ClaimButton(Engine& engine, const ButtonLook& look, Captions captions,
                         WhenIdle whenIdle)
    : NodeOf(engine, look, captions.notYet), captions_(std::move(captions)), whenIdle_(whenIdle) {
  setState(ClaimState::NotYet);
}

ClaimButton::ClaimButton(Engine& engine, const ButtonLook& look, Stretched stretched,
                         Captions captions, WhenIdle whenIdle)
    : NodeOf(engine, look, stretched, captions.notYet),
      captions_(std::move(captions)),
      whenIdle_(whenIdle) {
  setState(ClaimState::NotYet);
}

void ClaimButton::setState(ClaimState state) {
  state_ = state;
  switch (state) {
    case ClaimState::CanClaim: setLabel(captions_.canClaim); break;
    case ClaimState::Claimed: setLabel(captions_.claimed); break;
    case ClaimState::NotYet: setLabel(captions_.notYet); break;
    case ClaimState::Unchosen: setLabel(captions_.unchosen); break;
  }
  // With StaysEnabled a tap gets through in every state, so the handler must expect Claimed and
  // NotYet too.
  setEnabled(state == ClaimState::CanClaim || whenIdle_ == WhenIdle::StaysEnabled);
}

}  // namespace zumel
