/*
 * Builds the banquet's screen, whose single button sends the request to attend. The constructor
 * leaves the button's state to update, which reset and each change of the party field call.
 */
#include "client/activity/PartyPanel.h"

#include "client/activity/ActivityLogic.h"
#include "client/activity/EventNames.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Banquet.h"
#include "ui/Button.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"

namespace zumel {

PartyPanel::PartyPanel(Core& core, const ActivityLogic& activities)
    : Panel(core, "PartyPanel", Reopen::Closes), activities_(activities) {
  addTitleFrame({480, 460}, {.title = "海伦的晚宴"});
  add<Sprite>(uiPicture("party", "party")).at(0, 40);
  add<Label>(36, "20").outlined().colored(ColorConfig::yellow).at(120, -30);
  add<Label>(20, "每日12:00 - 14:00开放").at(0, -120);
  button_ = &anchor("button", add<Button>(ButtonLook::primary(), "参加宴会"));
  button_->at(0, -180).onTap([this] { request(RPC::getParty); });
  watch(EventConfig::party, [this] { update(); });
}

void PartyPanel::update() {
  // Both conditions must hold: a party value of 1 disables the button even inside the window, and
  // outside the window it is disabled whatever the value.
  button_->setEnabled(player().integer("party") != 1 && activities_.isActTime(activityId));
}

}  // namespace zumel
