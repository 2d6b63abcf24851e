/*
 * Turns a track and a level into a picture. The constructor makes the stars and lines once, and
 * show then moves, recolours and restarts them, so it can be called again for any track or level.
 */
#include "client/holywar/StarMap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/holywar/StarItem.h"
#include "data/Template.h"
#include "rules/HolywarLogic.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr int tiers = 5;
constexpr int stars = HolywarLogic::starsPerTier;
constexpr double lineThickness = 8;

// The tier whose picture a level shows. The last level shows the last tier complete.
int tierOf(int level) { return std::min(level / stars + 1, tiers); }

}  // namespace

StarMap::StarMap(Core& core) : NodeOf(core.engine, background(1)), Module(core) {
  // One line fewer than there are stars, and under them by z order, so the ends are hidden.
  for (int line = 1; line < stars; ++line) lines_.push_back(&add<Sprite>(skin("split3")).z(1));
  for (int star = 1; star <= stars; ++star) stars_.push_back(&add<StarItem>().z(2));
}

std::string StarMap::background(int track) { return uiPicture("holywar", "back", track); }

void StarMap::show(int track, int level) {
  setImage(background(track));
  const int tier = tierOf(level);
  // With ten stars, level 23 is tier 3 with three lit, and level 20 is tier 3 with none. Level 50
  // would also leave no remainder, so the last level is treated apart and lights all ten.
  const int lit = level >= maxLevel ? stars : level % stars;
  for (int number = 1; StarItem * star : stars_) {
    // Each track has its own run of rows: star 3 of track 2 is row 13. The tier picks the x and y
    // columns in it.
    const Row* place = templates().get("Holywar", stars * (track - 1) + number);
    star->stop();
    if (place) {
      star->at(place->number("x" + std::to_string(tier)),
               place->number("y" + std::to_string(tier)));
    }
    star->setState(number <= lit ? tier : 0);
    if (number++ <= lit) star->start();
  }
  // Each line lies along the way from one star to the next, a vertical one included.
  for (size_t line = 0; line < lines_.size(); ++line) {
    // Needs the stars' new places, so this loop follows the one that moves them.
    const Point from = stars_[line]->position(), to = stars_[line + 1]->position();
    const Point way = to - from;
    lines_[line]->at((from + to) * 0.5);
    lines_[line]->setSize({way.length(), lineThickness});
    lines_[line]->setRotation(-std::atan2(way.y, way.x) * 180 / std::numbers::pi);
  }
}

void StarMap::stop() {
  for (StarItem* star : stars_) star->stop();
}

}  // namespace zumel
