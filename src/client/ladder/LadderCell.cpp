/*
 * Draws one opponent's card and sends the challenge for it. The card keeps the opponent that it
 * was last given. That copy spares it from drawing the same data again, and supplies the id that a
 * tap on the button sends.
 */
#include "client/ladder/LadderCell.h"

#include "client/ladder/LadderModel.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "net/rpc/Ladder.h"
#include "ui/Button.h"
#include "ui/Pictures.h"

namespace zumel {

LadderCell::LadderCell(Core& core)
    : SlotCell(core.engine),
      Module(core),
      face_(add<Sprite>().scaled(0.8).at(0, 80)),
      name_(add<Label>(18).colored(ColorConfig::yellow).at(0, 0)),
      rank_(add<Label>(18).at(0, -34)),
      power_(add<Label>(18).colored(ColorConfig::heading).at(0, -62)) {
  add<ScaleSprite>(skin("sprite30"), 30).sized(151, 311).z(-1);
  add<Button>(ButtonLook::common("panelBtn13", "panelBtn14"), "挑战").at(0, -115).onTap([this] {
    attack();
  });
  // A null first opponent equals the initial opponent_, so setData() would return before hiding
  // the card; it has to start hidden.
  setVisible(false);
}

void LadderCell::setData(const Value& opponent) {
  if (opponent == opponent_) return;
  opponent_ = opponent;
  setVisible(!opponent.isNull());
  if (opponent.isNull()) return;
  // Keeps the picture number within 1 to 3: a job of 0 becomes 1, and one of 7 becomes 3.
  const int job = std::clamp(opponent["job"].integer(1), 1, 3);
  face_.setImage(uiPicture("create", job, 1));
  name_.setText(opponent["name"].text());
  rank_.setText("排名: " + opponent["rank"].text());
  power_.setText("战斗力: " + opponent["power"].text());
}

// The server counts the tries: a challenge without any is refused there.
void LadderCell::attack() {
  hideGuide();
  if (!opponent_.isNull()) request(RPC::ladderChallenge, opponent_["id"].text());
}

}  // namespace zumel
