/*
 * Moves a player's figure about and keeps its name plate and shadow in step. moveClient() runs a
 * timed move that ends in moveEnd(), which uses place() to stand the figure on the target. target_
 * holds the last place ordered, whether by a walk or by place().
 */
#include "client/world/Player.h"

#include <fmt/format.h>

#include <utility>

#include "client/core/Host.h"
#include "client/core/Layers.h"
#include "client/world/SceneText.h"
#include "data/Content.h"

namespace zumel {

Player::Player(const Host& host, const Value& record)
    : NodeOf(host.engine, host.content.battleRes(), host.content.resLogic().getCharResPack(record)),
      shadowLayer_(host.layers.shadow()),
      name_(record["name"].text()),
      nameLabel_(add<SceneText>()) {
  if (const Row* job = host.content.templates.get("BattleClass", record["job"])) {
    setFigureScale(job->number("scale"));
  }
  nameLabel_.at(overhead(10));
  setLevel(record["level"].integer());
  place({record["x"].number(), record["y"].number()});
}

void Player::setLevel(int level) { nameLabel_.setString(fmt::format("LV.{} {}", level, name_)); }

void Player::setNameColor(Color color) { nameLabel_.setColor(color); }

bool Player::moveClient(Point target, EndCallback onEnd) {
  // A call-back may order a walk of its own, which this one then takes over from as well.
  while (const EndCallback superseded = std::exchange(onEnd_, {})) superseded();
  // A walk already under way to this target goes on, though the new call-back is answered now.
  if (target == target_) {
    if (onEnd) onEnd();
    return false;
  }

  target_ = target;
  onEnd_ = std::move(onEnd);
  const Point way = target - position();
  stopAction(walk_);
  // The time follows from the distance: 900 pixels at 450 a second take 2 seconds.
  walk_ = run(sequence({moveTo(way.length() / speed, target), call([this] { moveEnd(); })}));
  play("run");
  setFlipX(way.x < 0);
  return true;
}

void Player::place(Point position) {
  stopAction(walk_);
  play("stand");
  setPosition(target_ = position);
}

void Player::moveEnd() {
  place(target_);
  // onEnd_ is emptied before the call, so a call-back that orders another walk can store its own
  // there.
  if (const EndCallback onEnd = std::exchange(onEnd_, {})) onEnd();
}

void Player::show() {
  setVisible(true);
  showShadow(shadowLayer_);
}

void Player::hide() {
  setVisible(false);
  hideShadow();
}

}  // namespace zumel
