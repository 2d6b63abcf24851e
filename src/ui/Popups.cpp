#include "ui/Popups.h"

#include "ui/UIConfig.h"

namespace zumel {

PopupLabel::PopupLabel(Engine& engine, std::string text) : NodeOf(engine, 30, std::move(text)) {
  colored(ColorConfig::green).outlined();
  run(sequence({moveBy(0.5, {0, 50}), removeSelf()}));
}

PopupImage::PopupImage(Engine& engine, const std::string& image)
    : NodeOf(engine, "res/ui/item/cell.png") {
  add<Sprite>(image).at(size().center());
  run(sequence({moveBy(0.5, {0, -100}), scaleTo(0.5, 0), removeSelf()}));
}

LabelEffect::LabelEffect(Engine& engine, std::string text)
    : NodeOf(engine, Font::effect, std::move(text)) {
  scaled(0.5);
  run(sequence({scaleTo(0.2, 1.2), scaleTo(0.1, 1), delay(0.3), fadeTo(0.8, 0), removeSelf()}));
}

void PopupUtil::pop(const std::shared_ptr<Node>& node, Node& parent) {
  if (node->parent()) return;
  parent.addChild(node).run(sequence({moveBy(0.5, {0, -50}, bounceOut()), removeSelf()}));
}

}  // namespace zumel
