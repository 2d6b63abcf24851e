/*
 * Checks figures from their poses up to the built files. Motion and Animation are tried alone, on
 * keys and frames made in place. The fixture instead writes a small tree of drawings and
 * descriptions to one temporary directory, builds it into another, and reads the result back
 * through BattleRes. Since both directories last for the whole test, a second rebuild() meets the
 * first one's output.
 */
#include "content/Figures.h"

#include <gmock/gmock.h>

#include "content/Builder.h"
#include "content/figures/Animation.h"
#include "data/BattleRes.h"
#include "support/Fixtures.h"

namespace zumel::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Motion, PassesThroughItsKeysWithoutOvershooting) {
  const Value poses = Value::object({{"bent", "arm:90 arm.s:3 face:cross"}});
  // A key may name a pose and then override parts of it: at 2 the arm is at 80 rather than the
  // pose's 90, but the face is the pose's.
  const Motion motion(Value::object({{"0", "arm:0"}, {"2", "bent arm:80"}, {"10", "bent"}}), poses);

  EXPECT_EQ(motion.at(0)["arm.s"], 1);
  EXPECT_EQ(motion.at(2)["arm"], 80);
  // Beyond the last key, at 10, the motion holds that key's pose.
  EXPECT_EQ(motion.at(99)["arm"], 90);
  // The arm climbs 80 in the first two frames and just 10 in the next eight. A curve that shot
  // past 80 or 90 would have to come back down, and some step would not rise.
  for (double frame = 0; frame < 10; frame += 0.25) {
    EXPECT_LT(motion.at(frame)["arm"], motion.at(frame + 0.25)["arm"]) << frame;
  }
  // A look cannot be blended, so it switches exactly at its key.
  EXPECT_FALSE(motion.at(1.9).looks.contains("face"));
  EXPECT_EQ(motion.at(2).looks["face"], "cross");
}

TEST(Motion, ALoopLeadsBackIntoItsFirstKey) {
  // The loop is 8 frames long, so from 4 to 8 the arm goes back from 10 to 0 and frame 7 mirrors
  // frame 1. A straight line would give 2.5 there; easing gives less.
  const Motion motion(Value::object({{"0", "arm:0"}, {"4", "arm:10"}}), {}, 8);
  EXPECT_DOUBLE_EQ(motion.at(7)["arm"], motion.at(1)["arm"]);
  EXPECT_LT(motion.at(7)["arm"], 2.5) << "eases into the turn";
}

TEST(Animation, FillsAGridRowByRow) {
  // With a margin of two pixels on each side, the 596 by 10 bar needs a cell of 600 by 14.
  const auto bar = std::make_shared<Cutout>(R"(<rect y="-10" width="596" height="10"/>)", 1);
  Animation animation{.frames = std::vector<Frame>(4)};
  // Of the four frames only the third is drawn. Two to a row, it is the first of the second row,
  // so the bar belongs at x 2 and y 14 + 2.
  animation.frames[2].push_back({"bar", Layer::Body, bar, {}});

  // Three frames would fit side by side, but two leave no cell unused.
  const Image texture = animation.texture();
  EXPECT_EQ(animation.record()["spriteWidth"], Value(600));
  Image expected(2 * 600, 2 * 14);
  expected.draw(
      Image::fromSvg(R"(<svg width="596" height="10"><rect width="596" height="10"/></svg>)"), 2,
      14 + 2);
  EXPECT_TRUE(texture.encode() == expected.encode());
}

// A post, 20 by 60, that swings a stick from upright to level. The second stick is longer.
class Figures : public testing::Test {
 protected:
  Figures() {
    source.write("figures/art/post.svg", R"(
        <!-- part body --> <rect x="-10" y="-60" width="20" height="60"/>
        <!-- part weapon.1 --> <rect x="-2" y="-30" width="4" height="30"/>
        <!-- part weapon.2 --> <rect x="-2" y="-50" width="4" height="50"/>)");
    // The stick turns from 0 to 90 degrees between frames 0 and 2 and strikes on frame 2 alone;
    // "poke" is another name for "hit".
    source.write("figures/shared/post.json", R"({
        "art": ["post"], "order": "body weapon", "solid": "body", "strikes": "weapon",
        "bones": {"body": {"at": [0, 0]}, "weapon": {"on": "body", "at": [10, -40], "held": true}},
        "actions": {"hit": {"frames": 3, "live": [2, 2], "keys": {"0": "", "2": "weapon:90"}},
                    "poke": "hit"}})");
    source.write("figures/battle/c/1.json",
                 R"({"like": ["post"], "weapons": 2, "items": ["spark"]})");
    source.write("figures/battle/m/big.json", R"({"like": ["post"], "weapons": 1, "scale": 2})");
  }

  size_t rebuild() { return build(source.path(), output.path()); }

  // Measured from the anchor.
  static std::vector<double> edges(const AnimationRecord& record, const FrameRect& rect) {
    const auto [x, y] = record.position;
    return {rect.x1 - x, rect.y1 - y, rect.x2 - x, rect.y2 - y};
  }

  test::TempDir source, output;
};

TEST_F(Figures, RectanglesAndLayersFollowThePose) {
  rebuild();
  const BattleRes index{FileLookup(output.path())};

  const FolderConfig& config = *index.getConfig("res/battle/c/1/");
  EXPECT_THAT(config.itemList, ElementsAre("spark"));
  // The second name leads to the files of "hit", and a layer with nothing drawn has an empty name.
  EXPECT_EQ(config.find("poke")->body, "hit.swf");
  EXPECT_EQ(config.find("poke")->weapon, "hit_w.swf");
  EXPECT_EQ(config.find("poke")->effect, "");

  const AnimationRecord& body = *index.get("res/battle/c/1/hit.swf");
  ASSERT_EQ(body.frameCount(), 3);
  EXPECT_THAT(edges(body, body.hitRect[0]), ElementsAre(-10, -60, 10, 0));
  EXPECT_TRUE(body.attRect[1].empty());
  // The first stick, 30 long and 4 thick, lies level from the hand at (10, -40): its tip is at 10
  // + 30 = 40 and its upper edge at -40 - 2 = -42. The rectangle also reaches back to the anchor
  // and down to the ground.
  EXPECT_THAT(edges(body, body.attRect[2]), ElementsAre(0, -42, 40, 0));

  const AnimationRecord& big = *index.get("res/battle/m/big/hit.swf");
  EXPECT_THAT(edges(big, big.attRect[2]), ElementsAre(0, -84, 80, 0));

  // Each layer is cut to its own size, around the same foot point, with a margin of two pixels.
  const AnimationRecord& stick = *index.get("res/battle/c/1/w/2/hit_w.swf");
  // Upright, the stick of 50 spans x 8 to 12 and y -90 to -40; level, x 10 to 60 and y -42 to -38.
  // Together that is 8 to 60 and -90 to -38, and the margin widens each side by 2.
  EXPECT_THAT(edges(stick, {0, 0, stick.spriteWidth, stick.spriteHeight}),
              ElementsAre(6, -92, 62, -36));
}

TEST_F(Figures, OnlyWhatShowsAChangedDrawingIsRemade) {
  rebuild();
  EXPECT_EQ(rebuild(), 0);
  // The new drawing supplies weapon.2 in place of the post's. The body, the first weapon and the
  // big figure do not show it, so their textures stay.
  source.write("figures/art/stick.svg", R"(<!-- part weapon.2 --> <circle r="9"/>)");
  source.write("figures/battle/c/1.json",
               R"({"like": ["post"], "art": ["post", "stick"], "weapons": 2, "items": ["spark"]})");
  EXPECT_EQ(rebuild(), 2) << "the weapon's texture and the index";
}

TEST_F(Figures, FaultsNameTheFigure) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("actions": {"hit": {"keys": {"0": "crouch"}}})", "no pose crouch"},
      {R"("poses": {"a": "a"}, "actions": {"hit": {"keys": {"0": "a"}}})",
       "a pose refers to itself"},
      {R"("actions": {"poke": "stab"})", "no action stab"},
      {R"("actions": {"wave": {"loop": true}})", "no frames for the action wave"},
      {R"("bones": {"body": {"on": "horse"}})", "no bone horse"},
  };
  for (const auto& [members, complaint] : cases) {
    // Each case overwrites the same figure, while the other one stays valid, so the complaint has
    // to name big.json.
    source.write("figures/battle/m/big.json", R"({"like": ["post"], )" + members + "}");
    EXPECT_THAT([&] { rebuild(); },
                ThrowsMessage<ContentError>(HasSubstr("big.json: " + complaint)));
  }
}

}  // namespace
}  // namespace zumel::content
