// The constellations: five tracks of stars, lit one level at a time for 战魂. The screen shows the
// chosen track's stars in the tier it has come to, what all five add, and what the next level asks.
#pragma once

#include <array>

#include "client/character/EventNames.h"
#include "client/core/Panel.h"
#include "client/holywar/GuideSteps.h"
#include "client/holywar/StarMap.h"
#include "rules/HolywarLogic.h"

namespace zumel {

class CaptionValue;
class Sprite;
class StarItem;
class TabStrip;

class HolywarPanel : public Panel {
 public:
  static constexpr int maxLevel = StarMap::maxLevel;
  // Under whose names each track's total shows: the flat additions to hit points, attack, defence,
  // hit and dodge.
  static constexpr std::array<const char*, HolywarLogic::tracks> propertyList{"112", "211", "221",
                                                                              "251", "261"};

  explicit HolywarPanel(Core& core);

  void selectPage(int track);
  int currentPage() const { return currentPage_; }
  const StarItem& star(int number) const { return map_->star(number); }

  static int levelOf(const PlayerRecord& player, int track);
  // What a track adds up to its level.
  static double totalOf(const Template& templates, int track, int level);

 private:
  void reset(const Value& = {}) override;
  void onClose() override;

  void addTotals();
  void addRequirement();
  void addStarArea();
  int levelOf(int track) const;
  void onUpdate();
  void setStars();
  void setTotal();
  void setRequirement();
  void lightStar();
  void announce(const Key& track, int level) const;

  int currentPage_ = 1;
  TabStrip* tabs_;
  StarMap* map_;
  std::vector<CaptionValue*> totals_, details_;
};

}  // namespace zumel
