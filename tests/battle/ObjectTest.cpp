/*
 * Checks a single fighter's parts: its set of properties, its energy, and the view that plays its
 * animations and gives its rectangles. The property tests work on sets of their own, without a
 * battle; the others begin one and step either the whole field or just the view.
 */
#include "battle/Arena.h"
#include "battle/property/BattleDataUtil.h"

namespace zumel::battle {
namespace {

using testing::ElementsAre;
using Object = Arena;

TEST_F(Object, BattleCopyBakesBonusesIn) {
  BattleProperty source(design().properties());
  for (const auto& [id, value] :
       {std::pair{111, 1000.0}, {112, 100}, {113, 0.5}, {650, 10}, {651, 0.5}, {272, 9}}) {
    source.setProp(id, value);
  }
  const BattleProperty copy = source.getBattleProperty();
  // 1000 * 1.5 + 100. The hit points start at this maximum, though the source never sets them.
  EXPECT_EQ(copy.getProp(prop::hpMax), 1600);
  EXPECT_EQ(copy.getProp(prop::hp), 1600);
  // 10 * 1.5 is baked in as 15, and 15 * 1.5 is read.
  EXPECT_EQ(copy.getProp(prop::beat), 22.5) << "its percentage is copied too, and counts again";
  EXPECT_EQ(copy.getProp(prop::critRed), 0);
}

TEST_F(Object, HitPointsStayWithinBounds) {
  BattleProperty set(design().properties());
  set.setProp(prop::hpMax, 100);
  // The change returned is what was really applied: from 30, a loss of 50 stops at 0 and a gain of
  // 90 at 100.
  for (const auto& [delta, applied] : {std::pair{-50, -30}, {90, 70}, {-10, -10}}) {
    set.setProp(prop::hp, 30);
    EXPECT_EQ(set.changeHP(delta), applied);
    EXPECT_EQ(set.getProp(prop::hp), 30 + applied);
  }
  // Unlike a change of hit points, this check has a lower bound of 1, not 0.
  for (const auto& [value, checked] : {std::pair{-5, 1}, {150, 100}}) {
    set.setProp(prop::hp, value);
    BattleDataUtil::checkProperty(set, prop::hp);
    EXPECT_EQ(set.getProp(prop::hp), checked);
  }
}

TEST_F(Object, EnergyComesInABurstAndThenTrickles) {
  stats.set(prop::ep, 0).set(prop::epRecover, 2).set(prop::epRecParam, 5);
  begin();
  const auto energyAfter = [&](int frames) {
    run(frames);
    return hero().getProp(prop::ep);
  };
  // The burst in frame 30 gives 2 * 5. Then 2 come in each frame: 20 after five frames, and 36
  // after eight more, where the trickle ends.
  EXPECT_EQ(energyAfter(29), 0);
  EXPECT_EQ(energyAfter(1), 10);
  EXPECT_EQ(energyAfter(5), 20);
  use(hero(), "slash");
  EXPECT_EQ(energyAfter(8), 36) << "it trickles on through a skill";
  EXPECT_EQ(energyAfter(29), 36) << "and waits for the next burst";
  EXPECT_EQ(energyAfter(100), 100);

  stats.set(prop::epRecover, 0);
  begin();
  // Passes frame 30, where a burst is due, while recovery is still zero.
  run(40);
  hero().setProp(prop::epRecover, 2);
  EXPECT_EQ(energyAfter(10), 0) << "no recovery starts no endless trickle";
}

TEST_F(Object, AnimationsLoopOrHold) {
  begin();
  BattleObjView& view = hero().view;
  const auto shown = [&](int frames, const auto& beforeEach) {
    std::string digits;
    for (int i = 0; i < frames; ++i) {
      beforeEach();
      view.enterFrame();
      digits += std::to_string(view.pose().frame);
    }
    return digits;
  };
  // Asking again for the animation already shown must not restart it, or every digit would be 0.
  // Played, it wraps after frame 9; held, it stops at frame 8.
  EXPECT_EQ(shown(12, [&] { view.play("run"); }), "012345678901");
  EXPECT_EQ(shown(12, [&] { view.hold("dead"); }), "012345678888");
  view.gotoAndStop(-1);
  EXPECT_EQ(shown(2, [] {}), "00");

  const test::LogCapture log;
  EXPECT_EQ(shown(2, [&] { view.hold("unknown"); }), "00");
  EXPECT_FALSE(view.getHitRect());
  EXPECT_TRUE(log.contains("missing action: res/battle/c/1/unknown"));
}

TEST_F(Object, StrikeIsScaledMirroredAndSweepsTheWayCovered) {
  begin(R"(
    Enemy 1 data=2
    BattlePath line var1=120
    Skill slash path=line accer=1)");
  const auto edges = [](const BattleObj& obj) {
    const FrameRect rect = obj.view.getAttRect().value();
    return std::vector{rect.x1, rect.y1, rect.x2, rect.y2};
  };
  foe().view.play("attack");
  // The foe faces left at twice the size, so 10 to 100 ahead becomes 20 to 200 to the left of 580,
  // and the height 200.
  EXPECT_THAT(edges(foe()), ElementsAre(380, 300, 560, 500));
  use(hero(), "slash");
  run(1);
  // The path carries the hero from 500 to 620 in one frame. The strike reaches from 600, where its
  // front edge was, to 720, where it is now, so nothing in between is skipped.
  EXPECT_THAT(edges(hero()), ElementsAre(600, 400, 720, 500));
}

}  // namespace
}  // namespace zumel::battle
