#include "client/guide/GuideArrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/Row.h"
#include "engine/Label.h"
#include "ui/Clearance.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr int aboveItsTarget = 100;
constexpr Size arrowSize{160, 64};

constexpr double bobLength = 20;

Point bobOf(double rotation) {
  if (rotation == 0) return {bobLength, 0};
  if (rotation == 90) return {0, bobLength};
  if (rotation == 180) return {-bobLength, 0};
  return {0, -bobLength};
}

// Between the target's edge and the tip of an arrow that stands below or above it.
constexpr double gap = 4;

double covered(const Rect& box, const std::vector<Rect>& avoid) {
  double area = 0;
  for (const Rect& other : avoid) {
    const Rect cut = box.intersection(other);
    if (!cut.empty()) area += cut.width * cut.height;
  }
  return area;
}

bool within(const Rect& box, Size window) {
  return box.x >= 0 && box.y >= 0 && box.x + box.width <= window.width &&
         box.y + box.height <= window.height;
}

Rect unite(const Rect& a, const Rect& b) {
  const double left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
          std::max(a.y + a.height, b.y + b.height) - bottom};
}

}  // namespace

GuideArrow::GuideArrow(Engine& engine, const Row& step, Point position)
    : NodeOf(engine, skin("arrow"), Insets{6, 46, 0, 0}),
      label_(add<Label>(18, step.text("label"))),
      own_{position, step.number("rotate")} {
  sized(arrowSize.width, arrowSize.height).z(aboveItsTarget);
  // The names over the town and the toasts make way for it, as they do for a button, wherever its
  // bobbing along the way that it points takes it.
  add<KeepClear>()
      .anchored(0, 0)
      .sized(arrowSize.width + 2 * bobLength, arrowSize.height)
      .at(-bobLength, 0);
  label_.colored(ColorConfig::black).at(60, 32);
  show(own_);
  // Turned once more, so that it reads upright on an arrow that points left.
  label_.setRotation(own_.rotation);
}

void GuideArrow::standAt(Place place) {
  if (place == place_) return;
  show(place);
  if (place == own_) {
    label_.boxed(0);
    label_.setRotation(own_.rotation);
    return;
  }
  label_.setRotation(-place.rotation);
  // One character wide.
  label_.boxed(std::fmod(place.rotation, 180) == 0 ? 0 : label_.fontSize() + 2, 0, Align::Center);
}

void GuideArrow::show(Place place) {
  place_ = place;
  stopAction(bob_);
  at(place.position).setRotation(place.rotation);
  const Point bob = bobOf(place.rotation);
  bob_ = run(forever(sequence({moveBy(0.3, bob), moveBy(0.3, bob * -1)})));
}

Rect GuideArrow::boxAt(const Place& place) const {
  const Transform toTarget = parent() ? parent()->toStage() : Transform{};
  const double angle = place.rotation * std::numbers::pi / 180;
  const double cos = std::cos(angle), sin = std::sin(angle);
  const auto boxFrom = [&](Point position) {
    Transform turned{cos, -sin, sin, cos};
    const Point origin = position - turned(arrowSize.center());
    turned.tx = origin.x;
    turned.ty = origin.y;
    return (toTarget * turned).bounds(Rect({}, arrowSize));
  };
  return unite(boxFrom(place.position), boxFrom(place.position + bobOf(place.rotation)));
}

GuideArrow::Place GuideArrow::clearPlace(const Rect& around, const Tappables& avoid,
                                         Size window) const {
  const Node* target = parent();
  if (!target) return own_;
  const Point middle = around.center();
  const Point ownMiddle = target->toStage()(own_.position);
  const auto inTarget = [&](Point onStage) { return target->toLocal(onStage); };

  // Its own place first, then the other side, which keeps to the row of what it points at, then
  // below and above, the nearer first.
  std::vector<Place> places{own_};
  if (std::fmod(own_.rotation, 180) == 0) {
    places.push_back(
        {inTarget({2 * middle.x - ownMiddle.x, ownMiddle.y}), std::fmod(own_.rotation + 180, 360)});
  }
  const double halfLength = arrowSize.width / 2;
  const Place below{inTarget({middle.x, around.y - gap - halfLength}), 270};
  const Place above{inTarget({middle.x, around.y + around.height + gap + halfLength}), 90};
  const auto distance = [&](const Place& place) {
    return (target->toStage()(place.position) - ownMiddle).length();
  };
  if (distance(below) <= distance(above)) {
    places.insert(places.end(), {below, above});
  } else {
    places.insert(places.end(), {above, below});
  }
  // Where there is not room for the whole bob, below or above comes closer, so that the tip dips
  // into what it points at as it bobs.
  for (const Place& place : {places[places.size() - 2], places.back()}) {
    const Point toward = bobOf(place.rotation) * (-1 / bobLength);
    for (double nearer = 2; nearer <= bobLength; nearer += 2) {
      places.push_back(
          {inTarget(target->toStage()(place.position) + toward * nearer), place.rotation});
    }
  }

  const Place* best = nullptr;
  std::pair<double, double> least;
  for (const Place& place : places) {
    const Rect box = boxAt(place);
    if (!within(box, window)) continue;
    const std::pair area{covered(box, avoid.tabs), covered(box, avoid.others)};
    if (area == std::pair{0.0, 0.0}) return place;
    if (!best || area < least) {
      best = &place;
      least = area;
    }
  }
  return best ? *best : own_;
}

}  // namespace zumel
