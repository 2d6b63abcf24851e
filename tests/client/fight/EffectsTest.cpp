/*
 * Steps the floating numbers, the combo counter and the effect layer by hand and reads their state
 * back from the nodes on the stage. HeadTexts shows at most 60 texts at a time in the layer it is
 * given, and a text is gone after 21 steps. Effects count their life in calls of enterFrame,
 * whereas the counter's pop fades with the driver's time.
 */
#include "base/Random.h"
#include "client/fight/EffectLayer.h"
#include "client/fight/HeadTexts.h"
#include "client/fight/Label2D.h"
#include "harness/Driver.h"
#include "support/Fixtures.h"
#include "ui/FigureSprite.h"

namespace zumel {
namespace {

// Declaration order matters: the fonts need the random source, and the texts need the fonts and
// the layer. The texts are optional so that a test can end them early and build them anew.
class FloatingTexts : public testing::Test, public test::Driver {
 protected:
  static constexpr Point head{400, 300};
  static constexpr double glyphHeight = 32;

  void hit(const std::string& damage) { texts->setHeadText({damage, FontStyle::Digits}, head, 1); }
  void frames(int count) {
    // One step of the texts, then about a thirtieth of a second of stage time.
    for (int i = 0; i < count; ++i) texts->step(), wait(0.033);
  }

  Random random{1};
  FontManager fonts{engine(), random};
  Node& layer = stage().add<Group>();
  std::optional<HeadTexts> texts{std::in_place, fonts, layer};
};

TEST_F(FloatingTexts, AnEmptyPoolShowsNothingUntilATextHasEnded) {
  // One hit more than the pool holds. Neither the 61st nor the double text after it gets a node,
  // and neither turns up when the others end.
  for (int i = 0; i < 61; ++i) hit("-7");
  texts->setDoubleHeadText({"12", FontStyle::Crit}, {"-99", FontStyle::Digits}, 1.5, head, 1);
  frames(20);
  EXPECT_EQ(layer.children().size(), 60u);
  frames(1);
  EXPECT_EQ(layer.children().size(), 0u);

  for (int i = 0; i < 20; ++i) {
    texts->setDoubleHeadText({"12", FontStyle::Crit}, {"-99", FontStyle::Digits}, 1.5, head, 1);
  }
  // A double text takes two nodes, so 20 of them make 40, which also shows that ended texts went
  // back to the pool.
  EXPECT_EQ(layer.children().size(), 40u);
}

TEST_F(FloatingTexts, ANumberThatWasCutOffRisesAnewWithOnlyItsNewGlyphs) {
  hit("-1234");
  frames(5);
  // Replacing the object destroys the old one, which takes its unfinished number off the layer.
  texts.emplace(fonts, layer);
  EXPECT_TRUE(layer.children().empty());

  hit("-5");
  frames(20);
  const Node& number = *layer.children().at(0);
  EXPECT_EQ(number.position(), head + Point(-90, 25));
  // Only glyphs with a width are counted. "-5" has two, and a larger count would mean that some of
  // "-1234" still shows.
  EXPECT_EQ(
      std::ranges::count_if(number.children(), [](auto& glyph) { return glyph->width() > 0; }), 2);
}

// The numbers of a blow that hits again and again, or of blows that come together, must each stay
// readable for as long as they show, whatever their random sag.
TEST_F(FloatingTexts, NumbersThatComeCloseTogetherNeverCoverOneAnother) {
  // Steps between hits, where 0 puts all three in the same frame.
  for (const int gap : {0, 1, 4, 12}) {
    SCOPED_TRACE(gap);
    for (int seed = 1; seed <= 20; ++seed) {
      Random sags(static_cast<uint64_t>(seed));
      FontManager seeded(engine(), sags);
      texts.emplace(seeded, layer);
      for (int hits = 0; hits < 3; ++hits) hit("-123"), frames(gap);
      // 24 frames outlast the last number, so the whole life of all three is checked.
      for (int frame = 0; frame < 24; ++frame, frames(1)) {
        const auto& shown = layer.children();
        for (size_t i = 0; i < shown.size(); ++i) {
          for (size_t j = i + 1; j < shown.size(); ++j) {
            // Height alone is compared, so numbers side by side would fail too. Half a point is
            // allowed for: 31.5 passes.
            const double apart = std::abs(shown[i]->position().y - shown[j]->position().y);
            ASSERT_GE(apart, glyphHeight - 0.5) << "seed " << seed << ", frame " << frame;
          }
        }
      }
      // The texts must go before the fonts they were built with, which end with this pass of the
      // loop.
      texts.reset();
    }
  }
}

TEST(ComboCounter, GrowsToTheLeftAndPopsOnlyWhenItChanges) {
  test::Driver driver;
  auto& counter = driver.stage().add<Label2D>(FontManager::digitsPicture, 14);
  counter.setEnd({800, 440});
  counter.setText("12");
  // The right end stays at 800: two glyphs of 14 put the left edge at 800 - 28 = 772.
  EXPECT_EQ(counter.position(), Point(772, 440));
  EXPECT_EQ(counter.scaleX(), 2);
  driver.wait(0.1);
  // The same text again must not restart the pop, so the scale stays at 1 instead of jumping back
  // to 2.
  counter.setText("12");
  EXPECT_EQ(counter.scaleX(), 1);
}

TEST(EffectLayer, EffectsEndWithTheirFramesUnlessTheyLoopOrAreRestarted) {
  using enum EffectLayer::Repeat;
  test::Driver driver;
  const test::LogCapture log;
  const BattleRes& index = test::sampleContent().battleRes();
  auto& layer = driver.stage().add<EffectLayer>(index);
  const std::string spark = "res/battle/i/hitSlash";

  // Two loops are added at x 0, but the lists below have a single 0: a name without an effect adds
  // no node.
  layer.addEffect("res/battle/i/nothing", {}, Loop, 1);
  layer.addEffect("res/battle/i/shield", {}, Loop, 1);
  // At most two of these may show at once, so the third call restarts the oldest, and x 3 takes
  // the place of x 1 in the list.
  for (const int x : {1, 2, 3}) layer.addEffect(spark, {x, 0}, Once, 2);
  const auto places = [&] {
    std::vector<double> xs;
    for (const auto& effect : layer.children()) xs.push_back(effect->position().x);
    return xs;
  };

  layer.enterFrame();
  EXPECT_THAT(places(), testing::ElementsAre(0, 3, 2));
  // With the call above this makes frameCount() - 1 frames. The restarted effect at 3 has ended by
  // then, while the one at 2 still shows.
  for (int i = 1; i < index.getByKey(spark)->frameCount() - 1; ++i) layer.enterFrame();
  EXPECT_THAT(places(), testing::ElementsAre(0, 2));
  for (int i = 0; i < 50; ++i) layer.enterFrame();
  EXPECT_THAT(places(), testing::ElementsAre(0));
}

}  // namespace
}  // namespace zumel
