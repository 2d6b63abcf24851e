/*
 * Grows a picture from nothing at the middle of the screen, and listens for touches and keys only
 * once it has its full size. The panel does not remove itself; the callback tells the caller to go
 * on.
 */
#include "client/story/IntroPanel.h"

#include "client/core/Layers.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TouchLayer.h"
#include "ui/ContinueKey.h"
#include "ui/Pictures.h"

namespace zumel {

// The node sits at the screen's centre, so 215 - height / 2 puts the picture 215 above the bottom
// edge: at a height of 640 that is -105.
IntroPanel::IntroPanel(Core& core, const Key& introId, std::function<void()> callback)
    : NodeOf(core.engine), Module(core), image_(add<Sprite>().at(0, 215 - winSize().height / 2)) {
  if (const Row* intro = templates().get("Intro", introId)) {
    image_.setImage(uiPicture("intro", intro->text("img")));
  }
  const auto next = [callback](const Touch& touch) {
    // Only the start of a touch counts, or one tap could call back again as it moves and ends.
    if (touch.phase == Touch::Phase::Began) callback();
    return false;
  };
  at(winSize().center()).scaled(0).z(100);
  run(sequence({scaleTo(0.4, 1), call([this, next, callback] {
                  add<TouchLayer>(menuPriority - 1, next);
                  keep(onContinueKey(engine(), callback));
                })}));
}

IntroPanel::~IntroPanel() { engine().textures().remove(image_.image()); }

NodeRef<IntroPanel> IntroPanel::open(Core& core, const Key& introId,
                                     std::function<void()> callback) {
  return core.layers.battle().add<IntroPanel>(core, introId, std::move(callback));
}

}  // namespace zumel
