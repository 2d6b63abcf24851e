// The tutorial's arrow: labelled, turned and placed as its row of "Guide" says, and bobbing.
#pragma once

#include "engine/ScaleSprite.h"
#include "ui/Clearance.h"

namespace zumel {

class Label;
class Row;

class GuideArrow : public NodeOf<GuideArrow, ScaleSprite> {
 public:
  // Where it stands in its target's space, and how it is turned: 0 points right, 90 down.
  struct Place {
    Point position;
    double rotation = 0;
    bool operator==(const Place&) const = default;
  };

  GuideArrow(Engine& engine, const Row& step, Point position);

  const Place& ownPlace() const { return own_; }
  const Place& place() const { return place_; }
  // Moves it, and keeps its label upright wherever it points: on an arrow that points up or down,
  // its characters stand one under the other.
  void standAt(Place place);
  // The box that it covers on the stage at a place, bobbing included.
  Rect boxAt(const Place& place) const;
  // The first place at which it covers none of `avoid` and stays within the window: its own, the
  // other side of its target (whose box on the stage is `around`), below the target or above it,
  // then below or above by up to a bob closer.
  // With none free, the one that covers least of the tabs and close buttons, and then of the rest.
  Place clearPlace(const Rect& around, const Tappables& avoid, Size window) const;

 private:
  void show(Place place);

  Label& label_;
  Place own_, place_;
  ActionId bob_ = ActionId::None;
};

}  // namespace zumel
