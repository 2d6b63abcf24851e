/*
 * Shows a non-player character with its name or picture and at most one quest marker overhead. The
 * four markers are made once and kept, and refresh attaches the one that fits the state. cull puts
 * the figure and its shadow on their layers when it comes near the visible strip and takes them
 * off when it leaves.
 */
#include "client/world/NPC.h"

#include <algorithm>

#include "base/Log.h"
#include "client/core/Host.h"
#include "client/core/Layers.h"
#include "client/world/SceneText.h"
#include "data/Content.h"
#include "data/PathConfig.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

constexpr double cullingMargin = 50;

Color nameColor(const Row& row) {
  if (!row.has("color")) return {};
  const auto channel = [&](const char* column) {
    // Clamped before the cast: 300 becomes 255, where a bare cast would wrap it to 44.
    return static_cast<uint8_t>(std::clamp(row.integer(column), 0, 255));
  };
  return {channel("c1"), channel("c2"), channel("c3")};
}

}  // namespace

NPC::NPC(const Host& host, const Row& row, ResPack pack)
    : NodeOf(host.engine, host.content.battleRes(), std::move(pack)),
      host_(host),
      row_(row),
      submitableSprite_(make<Sprite>(uiPicture("mission", "q1"))),
      acceptedSprite_(make<Sprite>(uiPicture("mission", "q2"))),
      acceptableSprite_(make<Sprite>(uiPicture("mission", "q3"))),
      unacceptableSprite_(make<Sprite>(uiPicture("mission", "q4"))) {
  setFigureScale(row.number("scale"));
  at(row.number("xpos"), row.number("ypos"));

  // Markers sit 50 over the head above a name, and 70 above a picture.
  double markerGap = 50;
  if (row.has("pic")) {
    add<SceneSprite>("res/icon/npc/" + row.text("pic") + PathConfig::iconFormat).at(overhead(10));
    markerGap = 70;
  } else {
    add<SceneText>().setString(row.text("name")).colored(nameColor(row)).at(overhead(10));
  }
  // All four get their place now, though none is attached yet, so refresh has nothing to position.
  for (const auto* sprite :
       {&submitableSprite_, &acceptedSprite_, &acceptableSprite_, &unacceptableSprite_}) {
    (*sprite)->setPosition(overhead(markerGap));
  }
}

const std::shared_ptr<Sprite>& NPC::marker(QuestConfig::State state) const {
  switch (state) {
    case QuestConfig::State::Submitable: return submitableSprite_;
    case QuestConfig::State::Accepted: return acceptedSprite_;
    case QuestConfig::State::Acceptable: return acceptableSprite_;
    default: return unacceptableSprite_;
  }
}

void NPC::refresh(std::optional<QuestConfig::State> state) {
  // The member pointers still own the sprite after it is taken off, so it can be shown again.
  if (currentSprite_) currentSprite_->removeFromParent(Cleanup::No);
  currentSprite_ = nullptr;
  // No state means no marker at all, unlike the default case of marker, which yields the
  // unacceptable one.
  if (!state) return;
  const std::shared_ptr<Sprite>& sprite = marker(*state);
  currentSprite_ = sprite.get();
  logPrint("NPC:refresh", sprite->image(), static_cast<int>(*state), id());
  addChild(sprite);
}

void NPC::cull(double left, double right) {
  // With a strip from 300 to 1260, positions from 250 to 1310 count as near, both ends included.
  const bool near = position().x >= left - cullingMargin && position().x <= right + cullingMargin;
  // The parent tells whether the figure is on the map, so repeated calls change nothing. Something
  // else must own the character, as the layer lets go of it while it is out of sight.
  if (near && !parent()) {
    host_.layers.chars().addChild(shared_from_this());
    // The shadow lies on a layer of its own and does not follow the figure on or off the map by
    // itself.
    showShadow(host_.layers.shadow());
  } else if (!near && parent()) {
    removeFromParent(Cleanup::No);
    hideShadow();
  }
}

}  // namespace zumel
