// Short-lived effects for gains and successes. Each plays once it is on the stage, and then removes
// itself.
#pragma once

#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace zumel {

// A green text that rises.
class PopupLabel : public NodeOf<PopupLabel, Label> {
 public:
  PopupLabel(Engine& engine, std::string text);
};

// An icon in its slot, which drops and shrinks away.
class PopupImage : public NodeOf<PopupImage, Sprite> {
 public:
  PopupImage(Engine& engine, const std::string& image);
};

// A large text that pops and fades.
class LabelEffect : public NodeOf<LabelEffect, BitmapLabel> {
 public:
  LabelEffect(Engine& engine, std::string text);
};

namespace PopupUtil {
// Drops the node with a bounce. One that is still dropping is left alone.
void pop(const std::shared_ptr<Node>& node, Node& parent);
}  // namespace PopupUtil

}  // namespace zumel
