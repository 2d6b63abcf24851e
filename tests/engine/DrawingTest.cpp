/*
 * Draws small pictures on an engine's stage and reads the result back, as single colours through
 * colorAt() or as whole frames through shownPixels(). The first tests check placing, colour,
 * order, slicing and clipping. Those on present() take the pixels of a frame that was drawn in
 * part, have the same scene drawn whole, by invalidate() or by replaying the recorded frame, and
 * demand equal pixels. The last ones count copies and bytes to check what the display and the
 * texture cache keep and when they let it go.
 */
#include <gmock/gmock.h>

#include "base/FileLookup.h"
#include "content/Image.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "support/Fixtures.h"

namespace zumel {

// GoogleTest finds PrintTo through the namespace of its argument's type, so it stands beside Color
// and outside the unnamed namespace. Without it a failed comparison would not show readable
// channels.
void PrintTo(Color color, std::ostream* out) {
  *out << fmt::format("({}, {}, {})", color.r, color.g, color.b);
}

namespace {

// A Color left at its defaults is white.
constexpr Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{}, black{0, 0, 0};

struct DrawingTest : testing::Test {
  // Four squares of 20: red and green above blue and white.
  DrawingTest() {
    dir.write("quad.png", content::Image::fromSvg(R"(
        <svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
          <path d="M0 0h40v40H0z" fill="#fff"/><path d="M0 0h20v20H0z" fill="#f00"/>
          <path d="M20 0h20v20H20z" fill="#0f0"/><path d="M0 20h20v20H0z" fill="#00f"/>
        </svg>)")
                              .encode());
  }

  // Every reading draws the stage. The tests of the cache rely on that: they call upperLeft() just
  // to get a frame drawn and ignore the colour.
  Color at(double x, double y) { return engine.display().colorAt(engine.stage(), {x, y}); }
  // Heights count upward from the lower edge. A quad of 40 centred on (100, 100) spans 80 to 120
  // both ways, so this is the middle of its upper left square.
  Color upperLeft() { return at(90, 110); }

  // The order of these members matters: the lookup is given the folder's path and the engine is
  // given the lookup, and they are destroyed in reverse, the folder last.
  test::TempDir dir;
  FileLookup files{dir.path()};
  Engine engine{files, "test", Engine::designSize};
};

TEST_F(DrawingTest, SpritesStandUprightAndTurnClockwise) {
  auto& sprite = engine.stage().add<Sprite>("quad.png").at(100, 100);
  EXPECT_EQ(upperLeft(), red);
  sprite.setFlipX(true);
  EXPECT_EQ(upperLeft(), green);
  sprite.setRotation(90);
  // Flipped, the quad has green and red above white and blue. A quarter turn clockwise brings the
  // lower left square to the upper left, hence white here and blue once the flip is undone.
  EXPECT_EQ(upperLeft(), white);
  sprite.setFlipX(false);
  EXPECT_EQ(upperLeft(), blue);
  sprite.setRotation(0);
  // Cells count from the upper left along the rows, so cell 2 of this 2 by 2 grid is the blue one.
  // The sprite shrinks to that cell, 90 to 110 across, which leaves 85 black.
  sprite.setGridFrame({20, 20}, 2);
  EXPECT_EQ(at(100, 100), blue);
  EXPECT_EQ(at(85, 100), black);
}

TEST_F(DrawingTest, OpacityColourAndGreyPassToChildren) {
  auto& parent = engine.stage().add<Group>().at(100, 100);
  parent.add<Sprite>("quad.png").setOpacity(0.5);
  parent.setOpacity(0.5);
  // Opacities multiply along the tree: 255 × 0.5 × 0.5 is about 64 over black.
  EXPECT_NEAR(upperLeft().r, 64, 2);
  parent.setGray(true);
  // Red has no blue in it, so a blue channel above 0 shows the grey. Red turns into a grey of
  // about 76, a quarter of which is 19.
  EXPECT_NEAR(upperLeft().b, 19, 2);
  parent.setColor(red);
  // The parent's colour multiplies the channels, so red takes away the blue that the grey brought
  // in.
  EXPECT_EQ(upperLeft().b, 0);
}

TEST_F(DrawingTest, ZOrderIsStableAndNegativeIsUnderTheParent) {
  auto& parent = engine.stage().add<Sprite>("quad.png").at(100, 100);
  const auto addSquare = [&](int cell) -> Sprite& {
    // A child's position counts from the parent's lower left corner, at (80, 80): (10, 30) puts
    // the square at (90, 110), just where upperLeft() reads.
    auto& square = parent.add<Sprite>("quad.png").at(10, 30);
    square.setGridFrame({20, 20}, cell);
    return square;
  };
  Sprite& first = addSquare(1).z(-1);
  EXPECT_EQ(upperLeft(), red);
  addSquare(2);
  first.z(1);
  EXPECT_EQ(upperLeft(), green);
  // At equal z the order of adding decides, not the order in which z was set: the first square
  // goes back under the blue one.
  first.z(0);
  EXPECT_EQ(upperLeft(), blue);
}

TEST_F(DrawingTest, NineSlicesKeepTheirCornersAndClippingFollowsScale) {
  auto& window = engine.stage().add<Group>().scaled(2).add<Group>().anchored(0, 0).sized(100, 100);
  // The left slice keeps its width of 20, which the outer scale of 2 makes 40 on the stage. So 38
  // is still blue and 42 is white; stretched evenly, the blue would reach much further.
  window.add<ScaleSprite>("quad.png", Insets{20, 10, 10, 10}).anchored(0, 0).sized(300, 300);
  EXPECT_EQ(at(38, 10), blue);
  EXPECT_EQ(at(42, 10), white);
  EXPECT_EQ(at(205, 10), white);
  // The window is 100 wide, 200 on the stage, while the picture in it is 300 wide and spills over.
  // Clipping has to cut at the scaled edge, between 195 and 205.
  window.setClipping(true);
  EXPECT_EQ(at(195, 10), white);
  EXPECT_EQ(at(205, 10), black);
}

// The tutorial's arrow is a nine-slice that points up, down or left: its pieces, turned one by
// one, must still meet, wherever its bobbing puts it.
TEST_F(DrawingTest, ANineSliceTurnedByARightAngleShowsNoSeam) {
  dir.write("bar.png", content::Image::fromSvg(R"(
      <svg xmlns="http://www.w3.org/2000/svg" width="60" height="64">
        <path d="M0 0h60v64H0z" fill="#fff"/></svg>)")
                           .encode());
  auto& bar = engine.stage().add<ScaleSprite>("bar.png", Insets{6, 46, 0, 0}).sized(160, 64);
  for (const double angle : {90.0, 180.0, 270.0, -90.0}) {
    for (const double shift : {0.0, 0.25, 0.5, 0.75}) {
      bar.at(300 + shift, 300 + shift).setRotation(angle);
      // At 180 degrees the bar still lies along x; a quarter turn either way lays it along y.
      const bool upright = std::fmod(std::abs(angle), 180) == 0;
      // Along its length, one pixel in from its sides.
      for (double along = -78; along <= 78; along += 1) {
        const Point point = upright ? Point{300 + along, 300} : Point{300, 300 + along};
        EXPECT_EQ(at(point.x, point.y), white)
            << angle << " degrees, " << shift << " off, at " << along;
      }
    }
  }
}

// The decoder gives pictures with an alpha channel, and those without, in other layouts than the
// one that is drawn: red must stay red and a half-covered pixel half covered.
TEST_F(DrawingTest, PicturesOfEveryLayoutDrawTheirOwnColours) {
  const std::string quad = R"(
      <svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
        <path d="M0 0h40v40H0z" fill="#fff"/><path d="M0 0h20v20H0z" fill="#f00"/>
        <path d="M20 0h20v20H20z" fill="#0f0"/><path d="M0 20h20v20H0z" fill="#00f"/>
      </svg>)";
  dir.write("quad.jpg", content::Image::fromSvg(quad).encode(".jpg"));
  dir.write("veiled.png", content::Image::fromSvg(R"(
      <svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
        <path d="M0 0h20v20H0z" fill="#f00" fill-opacity="0.5"/>
        <path d="M20 0h20v20H20z" fill="#0f0"/><path d="M0 20h20v20H0z" fill="#00f"/>
      </svg>)")
                              .encode());
  // Red at half opacity over the black ground gives 128. The fourth square is not checked, as it
  // differs between the files.
  const struct {
    const char* file;
    Color upperLeft, upperRight, lowerLeft;
  } cases[] = {{"quad.png", red, green, blue},
               {"quad.jpg", red, green, blue},
               {"veiled.png", {128, 0, 0}, green, blue}};
  for (const auto& [file, upperLeft, upperRight, lowerLeft] : cases) {
    SCOPED_TRACE(file);
    auto& sprite = engine.stage().add<Sprite>(file).at(100, 100);
    // Each of the three squares is read in its middle, and a margin of 3 leaves room for what JPEG
    // loses.
    for (const auto& [x, y, expected] :
         {std::tuple{90, 110, upperLeft}, {110, 110, upperRight}, {90, 90, lowerLeft}}) {
      const Color drawn = at(x, y);
      EXPECT_NEAR(drawn.r, expected.r, 3);
      EXPECT_NEAR(drawn.g, expected.g, 3);
      EXPECT_NEAR(drawn.b, expected.b, 3);
    }
    // Read again, as a picture let go is.
    sprite.setGray(true);
    EXPECT_NEAR(at(110, 110).g, 150 * upperRight.g / 256, 3) << "green weighs most in grey";
    sprite.removeFromParent();
  }
}

TEST_F(DrawingTest, ASparsePictureIsKeptInPiecesAndDrawnAsAWhole) {
  dir.write("sparse.png", content::Image::fromSvg(R"(
      <svg xmlns="http://www.w3.org/2000/svg" width="600" height="300">
        <path d="M0 0h20v20H0z" fill="#f00"/><path d="M500 250h30v30h-30z" fill="#0f0"/>
      </svg>)")
                              .encode());
  auto& sprite = engine.stage().add<Sprite>("sparse.png").anchored(0, 0);
  // Two small marks far apart in a picture of 600 by 300 make two pieces, so the empty space
  // between them takes no texture.
  EXPECT_EQ(sprite.frame().texture->pieces().size(), 2);
  EXPECT_EQ(at(10, 290), red);
  // SVG heights count downward: the green mark at 250 to 280 of 300 lies 20 to 50 above the lower
  // edge and starts at x = 500. Reading two points either side of that edge shows that the piece
  // kept its offset.
  EXPECT_EQ(at(502, 48), green);
  EXPECT_EQ(at(498, 48), black);

  // Cell 1 is the right half, where the green mark spans 200 to 230. Flipped it spans 70 to 100
  // and doubled 140 to 200, so 197 is green and 203 black. The red mark lies in the other cell and
  // must not appear.
  sprite.setGridFrame({300, 300}, 1);
  sprite.setFlipX(true);
  sprite.scaled(2);
  EXPECT_EQ(at(197, 97), green);
  EXPECT_EQ(at(203, 97), black);
  EXPECT_EQ(at(590, 590), black);
}

// The window draws only where the picture changed, over what a still scene's first calls drew once.
// That must look as if it had drawn everything.
TEST_F(DrawingTest, AFrameDrawnOnlyWhereItChangedLooksLikeOneDrawnWhole) {
  Display& display = engine.display();
  Node& stage = engine.stage();
  // Scenery of two layers, deep enough to be worth a backdrop.
  stage.add<Sprite>("quad.png").at(480, 320).scaled(25);
  stage.add<Sprite>("quad.png").at(480, 320).scaled(25).setOpacity(0.5);
  auto& back = stage.add<Sprite>("quad.png").at(480, 320).scaled(10);
  for (const double x : {200, 400, 600}) stage.add<Sprite>("quad.png").at(x, 300).setOpacity(0.6);
  auto& a = stage.add<Sprite>("quad.png").at(100, 100).scaled(2);
  auto& b = stage.add<Sprite>("quad.png").at(130, 110);
  // The picture inside is 120 wide about x = 290 of a group 300 wide, so its right part is cut off
  // from the start and a change to it has to respect the clip.
  auto& clipped = stage.add<Group>().anchored(0, 0).sized(300, 200).at(600, 50);
  clipped.setClipping(true);
  auto& inside = clipped.add<Sprite>("quad.png").at(290, 100).scaled(3);
  ASSERT_TRUE(display.present(stage));
  // present() tells whether it drew anything, and the tests below rest on that answer.
  EXPECT_FALSE(display.present(stage)) << "nothing has changed";

  // The pixels of the partial drawing are copied first, since the drawing forced by invalidate()
  // replaces them. The comparison is exact: a single pixel off at the edge of a redrawn area fails
  // it.
  const auto drawsAsAWhole = [&](const std::string& name) {
    ASSERT_TRUE(display.present(stage)) << name;
    const auto drawnInPart = display.shownPixels();
    display.invalidate();
    ASSERT_TRUE(display.present(stage));
    EXPECT_TRUE(display.shownPixels() == drawnInPart) << name;
  };
  // Long enough for the scene under it to become a backdrop.
  for (int frame = 0; frame < 40; ++frame) {
    // The remainder takes the values 0, 1 and 2 in turn, so the position differs in every frame
    // and present() has something to draw, while the rest of the scene stays still.
    b.setPosition({131 + frame % 3, 110});
    drawsAsAWhole("still scene, frame " + std::to_string(frame));
  }
  EXPECT_TRUE(display.hasBackdrop());

  // The changes add up, each starting from the scene that the last one left. Whatever uses b must
  // come before it is removed, for the reference is dead after that.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"moved",
       [&] {
         a.setPosition({110, 95});
       }},
      {"turned", [&] { b.setRotation(30); }},
      {"flipped", [&] { a.setFlipX(true); }},
      {"raised", [&] { a.z(2); }},
      {"faded", [&] { back.setOpacity(0.5); }},
      {"moved in its clip",
       [&] {
         inside.setPosition({250, 20});
       }},
      {"added", [&] { stage.add<Sprite>("quad.png").at(700, 500).setRotation(45); }},
      {"removed", [&] { b.removeFromParent(); }},
      {"two far apart",
       [&] {
         a.setPosition({50, 50}), inside.setRotation(10);
       }},
  };
  for (const auto& [name, change] : changes) {
    change();
    drawsAsAWhole(name);
  }
}

// A screen's stretched back over a town whose figures move: cut by the changes, a kept copy of it
// must put down what stretching it whole would have.
TEST_F(DrawingTest, AStillStretchedPictureDrawnInPartLooksLikeOneStretchedWhole) {
  Display& display = engine.display();
  Node& stage = engine.stage();
  stage.add<Sprite>("quad.png").at(480, 320).scaled(25);
  stage.add<Sprite>("quad.png").at(480, 320).scaled(25).setOpacity(0.5);
  auto& under = stage.add<Sprite>("quad.png").at(300, 300).scaled(1.5);
  auto& back = stage.add<Sprite>("quad.png").at(470, 330);
  // Enlarged unequally, the picture covers 452 by 308 about (470, 330). One quad moves under it
  // and one over it, both within its bounds, and at opacity 0.8 the lower one shows through, so
  // both changes cut into the stretched picture.
  back.setScale(11.3, 7.7);
  back.setOpacity(0.8);
  back.setColor({255, 220, 180});
  auto& over = stage.add<Sprite>("quad.png").at(520, 280);
  for (int frame = 0; frame < 60; ++frame) {
    under.setPosition({300 + frame % 7, 300 + frame % 3});
    over.setPosition({520 - frame % 5, 280});
    ASSERT_TRUE(display.present(stage)) << frame;
    const auto drawnInPart = display.shownPixels();
    // replay() draws the whole recorded frame again, which makes it the yardstick for the partial
    // one. The partial pixels have to be taken before it, because it draws over them.
    display.shownFrame().replay(*display.renderer());
    ASSERT_TRUE(display.shownPixels() == drawnInPart) << "frame " << frame;
  }
  EXPECT_GT(display.shapedCopies().size(), 0) << "the back is kept, and drawn in part";
}

// The town's figures go on moving under an open screen, whose back hides them but for its round
// corners: only what can be seen is drawn.
TEST_F(DrawingTest, AChangeUnderWhatHidesItDrawsNothing) {
  dir.write("back.png", content::Image::fromSvg(R"(
      <svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">
        <rect width="60" height="60" rx="12" fill="#864"/></svg>)")
                            .encode());
  Display& display = engine.display();
  Node& stage = engine.stage();
  stage.add<Sprite>("quad.png").at(480, 320).scaled(25);
  auto& figure = stage.add<Sprite>("quad.png").at(400, 300);
  stage.add<ScaleSprite>("back.png", Insets{14, 14, 14, 14}).sized(300, 300).at(420, 300);
  // The scene has to be presented before the checks: at its first frame everything is new and
  // present() would return true whatever the figure does.
  for (int frame = 0; frame < 40; ++frame) display.present(stage);
  const auto drawsAsAWhole = [&](const std::string& name) {
    const auto drawn = display.shownPixels();
    display.shownFrame().replay(*display.renderer());
    EXPECT_TRUE(display.shownPixels() == drawn) << name;
  };
  for (int frame = 0; frame < 10; ++frame) {
    // The back spans 270 to 570 across and the figure 380 to 422, far from any corner. Its
    // position changes in each frame, yet nothing that shows does.
    figure.setPosition({400 + frame % 3, 300});
    EXPECT_FALSE(display.present(stage)) << "hidden, frame " << frame;
    drawsAsAWhole("hidden");
  }
  figure.setPosition({300, 300});
  EXPECT_TRUE(display.present(stage)) << "out from under it";
  drawsAsAWhole("out from under it");
  // The back's lower left corner is at (270, 150), and a figure of 40 about this point covers it.
  figure.setPosition({280, 160});
  EXPECT_TRUE(display.present(stage)) << "under a round corner";
  drawsAsAWhole("under a round corner");
}

// A screen's back as large as the screen, whose round corners are the only part of it that shows
// what lies under it, whether it is a nine-slice stretched from its middle or a picture drawn as it
// is: a figure that moves under the rest of it draws nothing.
TEST_F(DrawingTest, ABackWithRoundCornersHidesAllButItsCorners) {
  struct Case {
    const char* name;
    Size picture;
    std::optional<Insets> slices;
  };
  Display& display = engine.display();
  Node& stage = engine.stage();
  stage.add<Sprite>("quad.png").at(480, 320).scaled(25);
  int made = 0;
  // The cases differ in how the back reaches 884 by 554: stretched from a smaller picture, sliced
  // at its own size, or drawn unsliced. The corners have a radius of 40 against slices of 30, so
  // the curve runs on into the edge slices, and those are not opaque throughout either.
  for (const auto& [name, picture, slices] :
       {Case{"a nine-slice", {600, 400}, Insets{30, 30, 30, 30}},
        Case{"a nine-slice of a screen's size", {884, 554}, Insets{30, 30, 30, 30}},
        Case{"a picture drawn as it is", {884, 554}, std::nullopt}}) {
    SCOPED_TRACE(name);
    // The texture cache goes by name, so each case needs a file name of its own to get its own
    // picture.
    const std::string file = fmt::format("back{}.png", made++);
    dir.write(file, content::Image::fromSvg(fmt::format(
                                                R"(
        <svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
          <rect width="{0}" height="{1}" rx="40" fill="#864"/></svg>)",
                                                picture.width, picture.height))
                        .encode());
    auto& figure = stage.add<Sprite>("quad.png").at(300, 300);
    // The cast gives both branches the common type Node&; references to two different sprite
    // classes would not fit one conditional expression.
    Node& back = slices ? static_cast<Node&>(stage.add<ScaleSprite>(file, *slices).sized(884, 554))
                        : stage.add<Sprite>(file);
    back.setPosition({480, 320});
    for (int frame = 0; frame < 40; ++frame) display.present(stage);
    const auto drawsAsAWhole = [&](const std::string& when) {
      const auto drawn = display.shownPixels();
      display.shownFrame().replay(*display.renderer());
      EXPECT_TRUE(display.shownPixels() == drawn) << when;
    };
    for (int frame = 0; frame < 6; ++frame) {
      figure.setPosition({300 + frame % 3, 300});
      EXPECT_FALSE(display.present(stage)) << "hidden, frame " << frame;
    }
    drawsAsAWhole("hidden");
    figure.setPosition({58, 63});  // Into its lower left corner, 884 by 554 about the middle.
    EXPECT_TRUE(display.present(stage)) << "under a round corner";
    drawsAsAWhole("under a round corner");
    // Both go, so that the next case starts from the scenery alone and no earlier back hides its
    // figure.
    figure.removeFromParent();
    back.removeFromParent();
  }
}

// Under a change, one picture is drawn again as fast as a backdrop is copied: a screen that is only
// a picture deep, as a loading screen, keeps none.
TEST_F(DrawingTest, AScreenOnlyAPictureDeepKeepsNoBackdrop) {
  Display& display = engine.display();
  Node& stage = engine.stage();
  // Enlarged 25 times, the quad measures 1000 each way and covers the stage by itself. The scene
  // that does get a backdrop lays a second such picture over it; the small ones added here do not
  // make up for that.
  stage.add<Sprite>("quad.png").at(480, 320).scaled(25);
  for (const double x : {200, 400, 600}) stage.add<Sprite>("quad.png").at(x, 300).setOpacity(0.6);
  auto& moving = stage.add<Sprite>("quad.png").at(100, 100);
  for (int frame = 0; frame < 40; ++frame) {
    moving.setPosition({101 + frame % 3, 100});
    ASSERT_TRUE(display.present(stage));
  }
  EXPECT_FALSE(display.hasBackdrop());
  const auto drawnInPart = display.shownPixels();
  display.invalidate();
  ASSERT_TRUE(display.present(stage));
  EXPECT_TRUE(display.shownPixels() == drawnInPart);
}

// A frame is drawn when anything that shows has changed since the last, and only then.
TEST_F(DrawingTest, OnlyAChangeMakesAFrame) {
  Display& display = engine.display();
  Node& stage = engine.stage();
  auto& sprite = stage.add<Sprite>("quad.png").at(100, 100);
  auto& label = stage.add<Label>(20, "一").at(300, 300);
  auto& under = stage.add<Sprite>("quad.png").at(500, 300).hidden();
  const auto steps = [&](int count) {
    for (int step = 0; step < count; ++step) engine.step();
  };
  ASSERT_TRUE(display.present(stage));
  // The order counts: under has to be shown before a new grid frame or a fade can change anything
  // that is seen.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"moved",
       [&] {
         sprite.setPosition({120, 100});
       }},
      {"hidden", [&] { sprite.setVisible(false); }},
      {"shown", [&] { under.setVisible(true); }},
      {"another frame",
       [&] {
         under.setGridFrame({20, 20}, 1);
       }},
      {"new text", [&] { label.setText("二"); }},
      {"moved by an action",
       [&] {
         // Starting an action moves nothing by itself, so two steps pass before the display is
         // asked for a frame.
         label.run(moveBy(0.1, {30, 0})), steps(2);
       }},
      {"faded by an action", [&] { under.run(fadeTo(0.1, 0.5)), steps(2); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    EXPECT_TRUE(display.present(stage)) << name;
    // The steps carry a running action on, the unchecked present() draws what they changed, and
    // the one after it must then find nothing left to draw.
    steps(10);
    display.present(stage);
    EXPECT_FALSE(display.present(stage)) << "still after " << name;
  }
  // A running action alone is no reason for a frame; only its effect on the picture is.
  label.run(delay(1));
  steps(2);
  EXPECT_FALSE(display.present(stage)) << "an action that changes nothing";
}

// The processor turns a picture at ten times the cost of copying it, so the window keeps turned
// pictures. What it puts down must be what turning the picture there would have drawn.
TEST_F(DrawingTest, AKeptTurnedPictureLooksLikeOneTurnedAnew) {
  Display& display = engine.display();
  Node& stage = engine.stage();
  stage.add<Sprite>("quad.png").at(480, 320).scaled(16);
  auto& rocking = stage.add<Sprite>("quad.png").at(200, 200).scaled(2);
  rocking.setOpacity(0.7);
  rocking.setColor({255, 200, 120});
  auto& clip = stage.add<Group>().anchored(0, 0).sized(500, 230).at(400, 200);
  clip.setClipping(true);
  // The group is 230 high and this picture is centred on its upper edge, so half of it is cut
  // away. A turned copy must be clipped just as the picture itself would be.
  auto& cut = clip.add<Sprite>("quad.png").at(250, 230).scaled(3);
  cut.setFlipX(true);

  // Turns the two pictures opposite ways and compares the frame with a replay of it. The
  // invalidate() at the end has the next frame drawn whole, so both pictures are put down again
  // even when their angles come round a second time.
  const auto rock = [&](double angle) {
    rocking.setRotation(angle);
    cut.setRotation(-angle);
    ASSERT_TRUE(display.present(stage)) << angle;
    const auto kept = display.shownPixels();
    display.shownFrame().replay(*display.renderer());
    EXPECT_TRUE(display.shownPixels() == kept) << "at " << angle << " degrees";
    display.invalidate();
  };
  const std::vector<double> angles{-20, -18.333, -7.5, 0.4, 11.667, 20, 45, 90, 160};
  for (const double angle : angles) rock(angle);
  const size_t kept = display.shapedCopies().size(), bytes = display.shapedCopies().keptBytes();
  // One copy for each picture and angle, 2 × 9 = 18. The two cannot share, as they differ in
  // scale, colour and flip.
  EXPECT_EQ(kept, 2 * angles.size());
  for (const double angle : angles) rock(angle);
  EXPECT_EQ(display.shapedCopies().size(), kept) << "the same angles again";
  EXPECT_EQ(display.shapedCopies().keptBytes(), bytes);

  rocking.setRotation(0), cut.setRotation(0);
  // The picture goes on moving, now upright, so that frames are really drawn while the turned
  // copies go unused and are dropped.
  for (int frame = 0; frame < 200; ++frame) {
    rocking.setPosition({200 + frame % 2, 200});
    display.present(stage);
  }
  // What is left is the stretched back, which each frame draws in part.
  EXPECT_EQ(display.shapedCopies().size(), 1) << "the turned ones undrawn for long";
  // The back is 40 × 16 = 640 on each side, at four bytes a pixel.
  EXPECT_EQ(display.shapedCopies().keptBytes(), 4 * 640 * 640);
}

TEST(ShapedCopiesTest, PastItsBudgetTurnsAsBefore) {
  test::TempDir dir;
  FileLookup files{dir.path()};
  Engine engine{files, "test", Engine::designSize};
  dir.write("dot.png", content::Image::fromSvg(R"(
      <svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">
        <path d="M0 0h30v30H0z" fill="#f80"/></svg>)")
                           .encode());
  // Each kept copy of 30 by 30 turned some 30 degrees is 46 by 46 with its margins.
  constexpr size_t budget = 3 * 46 * 46 * 4;
  ShapedCopies copies(budget);
  const TexturePtr dot = engine.textures().get("dot.png");
  SDL_Renderer& renderer = *engine.display().renderer();
  const auto& piece = dot->pieces().front();
  // Five angles ask for five copies where three fit. From 30 to 34 degrees a square of 30 takes 41
  // to 42 across, 30 × (cos + sin), so with the margins all five need the same room and the budget
  // is met to the byte.
  for (int turn = 0; turn < 5; ++turn) {
    const DrawCommand command{.texture = piece.handle,
                              .clip = {0, 0, 960, 640},
                              .from = {0, 0, 30, 30},
                              .to = {100, 100, 30, 30},
                              .angle = 30.0 + turn};
    copies.draw(renderer, command, command.clip);
  }
  EXPECT_EQ(copies.size(), 3);
  EXPECT_EQ(copies.keptBytes(), budget);
}

TEST_F(DrawingTest, TheCacheKeepsWhatWasUsedLastUpToItsBudget) {
  for (const char* name : {"a.png", "b.png", "c.png"}) {
    std::filesystem::copy_file(dir.path() / "quad.png", dir.path() / name);
  }
  constexpr size_t picture = 40 * 40 * 4;
  // The budget holds exactly two pictures, at four bytes a pixel.
  TextureCache cache(files, engine.display().renderer(), 2 * picture);
  const TexturePtr a = cache.get("a.png");
  cache.get("b.png");
  // Asking for a again leaves b as the one used longest ago, so c pushes out b and not a.
  cache.get("a.png");
  cache.get("c.png");
  EXPECT_TRUE(cache.contains("a.png") && cache.contains("c.png"));
  EXPECT_FALSE(cache.contains("b.png")) << "used longest ago";
  EXPECT_EQ(cache.keptBytes(), 2 * picture);

  // This time a is pushed out, but the pointer taken above keeps it alive and the cache can still
  // find it. So size() counts three, two kept and one in use, and used() reports a alone, outside
  // the budget.
  cache.get("b.png");
  EXPECT_EQ(cache.keptBytes(), 2 * picture) << "b and c";
  EXPECT_TRUE(cache.contains("a.png")) << "no longer kept, but in use";
  EXPECT_EQ(cache.used(), std::pair(size_t{1}, picture));
  EXPECT_EQ(cache.size(), 3);
  EXPECT_EQ(cache.get("a.png"), a) << "and shared";
}

TEST_F(DrawingTest, APictureThatNoFrameDrawsLetsItsPixelsGoAndReadsThemAgain) {
  for (const char* name : {"closed.png", "outside.png", "unseen.png"}) {
    std::filesystem::copy_file(dir.path() / "quad.png", dir.path() / name);
  }
  constexpr size_t picture = 40 * 40 * 4;
  auto& closed = engine.stage().add<Sprite>("closed.png").at(100, 100);
  engine.stage().add<Sprite>("outside.png").at(-500, -500);
  engine.stage().add<Sprite>("quad.png").at(300, 300);
  auto& unseen = engine.stage().add<Sprite>("unseen.png").at(100, 100).hidden();
  TextureCache& cache = engine.textures();
  EXPECT_EQ(unseen.size(), Size(40, 40)) << "known before it is read";
  // The sizes are known by now, yet no pixels are held: creating a sprite and asking for its size
  // does not load the picture.
  EXPECT_EQ(cache.heldBytes(), 0) << "nothing is read before it is drawn";
  upperLeft();
  // The sprite far outside the stage is read too. Being visible is what counts here, not lying
  // within the stage.
  EXPECT_EQ(cache.heldBytes(), 3 * picture) << "all but the unseen one";
  closed.setVisible(false);
  // Each round draws a frame and then asks for idle pictures. The closed one has to miss more than
  // idleRounds of these rounds, so it goes only at the call after the loop.
  for (int round = 0; round < TextureCache::idleRounds; ++round) {
    upperLeft();
    EXPECT_EQ(cache.letGoOfIdle(), 0) << "not idle long enough";
  }
  upperLeft();
  EXPECT_EQ(cache.letGoOfIdle(), picture) << "only the closed one";
  EXPECT_EQ(cache.heldBytes(), 2 * picture);
  // bytes() counts all four pictures whether or not their pixels are held at the moment, while
  // heldBytes() counts what is in memory.
  EXPECT_EQ(cache.bytes(), 4 * picture) << "what it takes when drawn";

  closed.setVisible(true);
  // The sprite kept its texture all along, and drawing it again brings the pixels back without any
  // call to the cache.
  EXPECT_EQ(upperLeft(), red);
  EXPECT_EQ(cache.heldBytes(), 3 * picture);
  unseen.setVisible(true);
  closed.setVisible(false);
  EXPECT_EQ(upperLeft(), red) << "read at its first frame";
  EXPECT_EQ(cache.heldBytes(), 4 * picture);
}

TEST_F(DrawingTest, AfterASceneChangeWhatTheNextFrameDoesNotDrawGoesAtOnceUnlessHeld) {
  for (const char* name : {"old.png", "effect.png"}) {
    std::filesystem::copy_file(dir.path() / "quad.png", dir.path() / name);
  }
  constexpr size_t picture = 40 * 40 * 4;
  auto& old = engine.stage().add<Sprite>("old.png").at(100, 100);
  engine.stage().add<Sprite>("quad.png").at(300, 300);
  const TexturePtr effect = engine.textures().get("effect.png");
  // No sprite shows the effect, so without this hold its pixels would go together with those of
  // the old scene.
  effect->holdPixels();
  upperLeft();

  old.setVisible(false);
  TextureCache& cache = engine.textures();
  // Ends the usual patience for every picture at once. A frame has to be drawn before
  // letGoOfIdle() is called, as only that marks what the new scene still uses.
  cache.countAllAsIdle();
  upperLeft();
  EXPECT_EQ(cache.letGoOfIdle(), picture) << "only the old scene's, at the first call";
  EXPECT_EQ(cache.heldBytes(), 2 * picture) << "the one drawn and the one held";

  effect->releasePixels();
  // No frame is drawn between these calls, so quad.png grows idle as well and nothing is left. The
  // loop makes idleRounds + 1 calls, one more than a picture may sit out.
  for (int round = 0; round <= TextureCache::idleRounds; ++round) cache.letGoOfIdle();
  EXPECT_EQ(cache.heldBytes(), 0) << "released, the effect is idle like any other";
}

TEST_F(DrawingTest, ATextureOutlivesItsCacheEntryAndAMissingOneIsAPlaceholder) {
  auto& sprite = engine.stage().add<Sprite>("quad.png").at(100, 100);
  // The cache forgets the picture, but the sprite holds a share of the texture and goes on drawing
  // it.
  engine.textures().remove("quad.png");
  EXPECT_EQ(upperLeft(), red);

  const test::LogCapture log;
  sprite.setImage("../quad.png");
  EXPECT_EQ(log.text(), "missing picture: ../quad.png\n");
  EXPECT_NE(upperLeft(), black);
  // The new image made the sprite give up the last hold on quad.png, so the one entry counted here
  // comes from the missing picture.
  EXPECT_EQ(engine.textures().size(), 1);
}

TEST_F(DrawingTest, APictureWhoseSizeReadsButWhosePixelsDoNotIsReportedWhenFirstDrawn) {
  const std::string whole = readFile(dir.path() / "quad.png").value();
  // The first 40 bytes of a PNG hold its signature of 8 bytes and the header chunk of 25, which
  // has width and height, but no pixels. The size can be read and the decoding must fail.
  dir.write("cut.png", whole.substr(0, 40));
  auto& sprite = engine.stage().add<Sprite>("cut.png").at(100, 100).hidden();
  EXPECT_EQ(sprite.size(), Size(40, 40));

  // The capture starts after the size was asked for, and the sprite is hidden until then, so the
  // message can only come from the first drawing.
  const test::LogCapture log;
  sprite.setVisible(true);
  EXPECT_NE(upperLeft(), black) << "a placeholder";
  EXPECT_THAT(log.text(), testing::MatchesRegex("missing picture: .*cut.png\n"));
  // A second frame must not report the same picture again, or a damaged file would fill the log.
  upperLeft();
  EXPECT_THAT(log.text(), testing::MatchesRegex("missing picture: .*cut.png\n")) << "once";
}

}  // namespace
}  // namespace zumel
