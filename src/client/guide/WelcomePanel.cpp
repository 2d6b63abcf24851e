/*
 * Builds the strip once, while reset() fills in the player's name and takes the continue key. The
 * button and the key both lead to enter(), which closes the panel before it shows the quest trace
 * guide. onClose() releases the key, so reset() has to take it again.
 */
#include "client/guide/WelcomePanel.h"

#include "client/guide/GuideSteps.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/ContinueKey.h"
#include "ui/ScaleMenu.h"

namespace zumel {

WelcomePanel::WelcomePanel(Core& core) : Panel(core, "WelcomePanel", Reopen::Stays, Cleanup::No) {
  const Size strip{winSize().width, 300};
  at(strip.center());
  add<ScaleMenu>(skin("black64"), 10, strip);
  add<Sprite>(skin("logo1")).at(0, strip.height / 2);
  greeting_ = &add<Label>(24).boxed(600, 60).at(0, -10);

  auto& enterButton = anchor("enterButton", add<Button>(ButtonLook::plain(), "立即领取"));
  // Measured from the strip's middle, this keeps the button 220 from the right edge: x is 260 at a
  // width of 960.
  enterButton.at(strip.width / 2 - 220, -90).onTap([this] { enter(); });
}

void WelcomePanel::reset(const Value&) {
  greeting_->setText("欢迎【" + player().text("name") +
                     "】来到澄渊洲, 你即将开始历险, 在此之前先去领取一份大礼吧~！！");
  // Its one button goes on by a key too, as long as nothing stands above it.
  key_ = onContinueKey(
      engine(), [this] { enter(); }, [this] { return isOnTop() && shown(); });
}

void WelcomePanel::onClose() { key_.cancel(); }

void WelcomePanel::enter() {
  close();
  showGuide(GuideConfig::questTrace);
}

}  // namespace zumel
