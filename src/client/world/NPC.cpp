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

std::string markerPicture(QuestConfig::State state) {
  switch (state) {
    case QuestConfig::State::Submitable: return uiPicture("mission", "q1");
    case QuestConfig::State::Accepted: return uiPicture("mission", "q2");
    case QuestConfig::State::Acceptable: return uiPicture("mission", "q3");
    default: return uiPicture("mission", "q4");
  }
}

Color nameColor(const Row& row) {
  if (!row.has("color")) return {};
  const auto channel = [&](const char* column) {
    return static_cast<uint8_t>(std::clamp(row.integer(column), 0, 255));
  };
  return {channel("c1"), channel("c2"), channel("c3")};
}

}  // namespace

NPC::NPC(const Host& host, const Row& row, ResPack pack)
    : NodeOf(host.engine, host.content.battleRes(), std::move(pack)),
      host_(host),
      row_(row),
      tag_(add<Group>()),
      marker_(tag_.add<Sprite>()) {
  setFigureScale(row.number("scale"));
  at(row.number("xpos"), row.number("ypos"));

  const Point rest = overhead(10);
  setTag(tag_, rest);
  if (row.has("pic")) {
    tag_.add<Sprite>("res/icon/npc/" + row.text("pic") + PathConfig::iconFormat);
    marker_.at(overhead(70) - rest);
  } else {
    tag_.add<SceneText>().setString(row.text("name")).colored(nameColor(row));
    marker_.at(overhead(50) - rest);
  }
}

void NPC::setMarker(std::optional<QuestConfig::State> state) {
  if (!state) return marker_.hideImage();
  marker_.setImage(markerPicture(*state));
  logPrint("NPC:refresh", marker_.image(), id());
}

void NPC::cull(double left, double right) {
  const bool near = position().x >= left - cullingMargin && position().x <= right + cullingMargin;
  if (near && !parent()) {
    host_.layers.chars().addChild(shared_from_this());
    showShadow(host_.layers.shadow());
  } else if (!near && parent()) {
    removeFromParent(Cleanup::No);
    hideShadow();
  }
}

}  // namespace zumel
