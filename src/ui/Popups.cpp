/*
 * Each constructor builds its node and at once queues actions that end in removeSelf(), so the
 * creator need not take it down. PopupUtil::pop() does the same for a node built elsewhere.
 */
#include "ui/Popups.h"

#include "engine/ScaleSprite.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {

PopupLabel::PopupLabel(Engine& engine, std::string text) : NodeOf(engine, 30, std::move(text)) {
  colored(ColorConfig::green).outlined();
  // It rises over the middle of the screen, where tooltips stand, so it brings its own dark band.
  constexpr double fadingEnds = 110, margin = 30;
  // The band grows with the text: one of 200 by 36 gets 200 + 220 + 30 = 450 by 36 + 7.5 = 43.5.
  add<ScaleSprite>(skin("textBack"), Insets{fadingEnds, 10})
      .sized(size().width + 2 * fadingEnds + margin, size().height + margin / 4)
      .at(size().center())
      .z(-1);
  run(sequence({moveBy(0.5, {0, 50}), removeSelf()}));
}

PopupImage::PopupImage(Engine& engine, const std::string& image)
    : NodeOf(engine, uiPicture("item", "cell")) {
  add<Sprite>(image).at(size().center());
  run(sequence({moveBy(0.5, {0, -100}), scaleTo(0.5, 0), removeSelf()}));
}

LabelEffect::LabelEffect(Engine& engine, std::string text)
    : NodeOf(engine, Font::effect, std::move(text)) {
  // Starts at half size, overshoots to 1.2 and settles at 1; with the pause and the fade it lasts
  // 1.4 s.
  scaled(0.5);
  run(sequence({scaleTo(0.2, 1.2), scaleTo(0.1, 1), delay(0.3), fadeTo(0.8, 0), removeSelf()}));
}

void PopupUtil::pop(const std::shared_ptr<Node>& node, Node& parent) {
  // Having a parent is the sign of a drop under way; removeSelf() ends that, and the node can drop
  // again.
  if (node->parent()) return;
  parent.addChild(node).run(sequence({moveBy(0.5, {0, -50}, bounceOut()), removeSelf()}));
}

}  // namespace zumel
