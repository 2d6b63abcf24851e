/*
 * Puts single widgets on the driver's stage, works them by touch, key or direct call, and checks
 * their state, their children and the functions they call. Time passes only where a test waits on
 * the driver, so effects are read at chosen moments. The last test is mainly for the eye: it
 * gathers many widgets into one saved picture.
 */
#include <gmock/gmock.h>

#include "data/Content.h"
#include "engine/Engine.h"
#include "engine/Texture.h"
#include "harness/Driver.h"
#include "support/Fixtures.h"
#include "ui/Animation.h"
#include "ui/Backdrop.h"
#include "ui/ContinueKey.h"
#include "ui/Dialog.h"
#include "ui/Frames.h"
#include "ui/NumberLabel.h"
#include "ui/Page.h"
#include "ui/PanelSprite.h"
#include "ui/Popups.h"
#include "ui/ProgressBar.h"
#include "ui/ScaleMenu.h"
#include "ui/TabStrip.h"
#include "ui/ValueLabels.h"

namespace zumel {
namespace {

using testing::ElementsAre;

struct WidgetTest : testing::Test {
  test::Driver driver;
  Node& stage = driver.stage();
};

// A frame or a back takes every touch that begins on it, tap handler or not, and only those.
TEST_F(WidgetTest, FramesAndBacksHideWhatLiesUnderThemFromTouches) {
  int under = 0, onFrame = 0;
  // This item fills the area from (0, 0) to (960, 640) and is added first, so a tap that no later
  // node takes ends here and raises under.
  stage.add<MenuItem>().sized(960, 640).at(480, 320).onTap([&] { ++under; });
  auto& menu = stage.add<ScaleMenu>(skin("spriteBack30_2"), 30, Size{200, 100}).at(150, 200);
  auto& panel = stage.add<ScalePanel>(skin("spriteBack30_2"), 30, Size{200, 100}).at(450, 200);
  auto& back = stage.add<PanelSprite>(skin("pageItem1"), Size{200, 100}).at(750, 200);
  menu.onTap([&] { ++onFrame; });
  const auto passes = [&](Point point) {
    const int before = under;
    driver.tap(point);
    return under > before;
  };
  // Each blocker is 200 by 100, reaching 100 sideways and 50 up and down from its middle, so the
  // points tried lie one unit inside or outside its edges.
  for (const Node* blocker : std::initializer_list<const Node*>{&menu, &panel, &back}) {
    const Point middle = blocker->position();
    EXPECT_FALSE(passes(middle));
    EXPECT_FALSE(passes(middle + Point{99, 49})) << "a corner";
    EXPECT_TRUE(passes(middle + Point{101, 0}));
    EXPECT_TRUE(passes(middle + Point{0, 51}));
  }
  EXPECT_EQ(onFrame, 2) << "its middle and its corner";

  // A side given as nothing keeps its size, and the touched area follows the picture.
  menu.setSize({0, 200});
  // The width of 0 keeps the old 200 while the height grows from 100 to 200. The frame now reaches
  // up to y 300, so a touch at 290, free before, is blocked.
  EXPECT_EQ(menu.frameSize(), Size(200, 200));
  EXPECT_EQ(menu.getSprite().size(), Size(200, 200));
  EXPECT_FALSE(passes({150, 290}));
  // Anchored at its lower left corner, the frame stands up and right of its position.
  panel.setAnchorPoint({0, 0});
  // The panel now covers 450 to 650 and 200 to 300. Before the change the first point lay outside
  // it and the second inside.
  EXPECT_FALSE(passes({640, 290}));
  EXPECT_TRUE(passes({440, 190}));

  panel.setVisible(false);
  EXPECT_TRUE(passes({500, 250}));
}

TEST_F(WidgetTest, PageDotsStandAroundTheMiddleAndOneShowsTheCurrentPage) {
  auto& dots = stage.add<Page>(5);
  const auto read = [&] {
    std::string states;
    std::vector<double> places;
    for (const auto& child : dots.children()) {
      // The cast to a reference throws if a child is not a PageItem, so the dots may have no other
      // kind of child.
      states += dynamic_cast<const PageItem&>(*child).image() == skin("pageItem2") ? '2' : '1';
      places.push_back(child->position().x);
    }
    return std::pair{states, places};
  };
  dots.update(3);
  EXPECT_EQ(read().first, "11211");
  // Dots stand 40 apart with their mean at 0, so an even count leaves the middle empty: two dots
  // stand at -20 and 20.
  EXPECT_THAT(read().second, ElementsAre(-80, -40, 0, 40, 80));
  dots.update(1);
  EXPECT_EQ(read().first, "21111");
  dots.setCount(2);
  EXPECT_EQ(read().first, "21");
  EXPECT_THAT(read().second, ElementsAre(-20, 20));
}

TEST_F(WidgetTest, ABarStaysBetweenItsCapsAndItsWidth) {
  auto& bar = stage.add<ProgressBar>(skin("loadingProgress"), "", 15, 600);
  for (const auto [value, maximum, width] :
       {std::array{4, 100, 30}, {150, 100, 600}, {50, 100, 300}, {1, 0, 300}}) {
    // 4 of 100 would be 24 wide, but the two caps of 15 need 30; 150 of 100 is held at 600. The
    // last case has a maximum of 0 and expects the same 300 as the case before it, so keep their
    // order.
    bar.setProgress(value, maximum);
    EXPECT_EQ(bar.fillWidth(), width) << value;
  }
}

TEST_F(WidgetTest, OneTabStaysSelectedAndAGuardCanRefuse) {
  std::vector<int> heard;
  auto& tabs = stage.add<TabStrip>(TabStrip::Labels{"a", "b", "c"}).at(100, 100);
  tabs.allow([](int tab) { return tab < 3; }).onSelect([&](int tab) { heard.push_back(tab); });
  // Tapping the selected tab again is reported again, while the refused third tab neither takes
  // the selection nor is heard.
  for (const char* label : {"b", "b", "c"}) {
    driver.tapText(label);
    for (const int tab : {1, 2, 3}) EXPECT_EQ(tabs.tab(tab).selected(), tab == 2);
  }
  EXPECT_THAT(heard, ElementsAre(2, 2));
}

TEST_F(WidgetTest, BadgesDoNotPileUpAndLeaveNothingBehind) {
  auto& button = stage.add<Button>(ButtonLook::plain(), "ok");
  const size_t plain = button.children().size();
  for (const int count : {3, 5}) {
    button.showNum(count);
    button.showMark(true);
    button.shine();
    button.shake();
    driver.wait(0.3);
  }
  // The number, the mark and the shine add one child each, however often they are requested.
  // Shaking adds none and shows in the rotation instead.
  EXPECT_EQ(button.children().size(), plain + 3);
  EXPECT_THAT(driver.texts(button), ElementsAre("ok", "5")) << "the last count only";
  EXPECT_NE(button.rotation(), 0);

  button.showNum(0);
  button.showMark(false);
  button.shine(false);
  button.shake(false);
  driver.wait(0.3);
  EXPECT_EQ(button.children().size(), plain);
  EXPECT_EQ(button.rotation(), 0);
}

TEST_F(WidgetTest, ADialogIsModalAndRunsItsFunctionOnlyOnYes) {
  int confirmed = 0, below = 0;
  stage.add<Button>(ButtonLook::plain()).at(100, 100).onTap([&] { ++below; });
  stage.add<Backdrop>("res/ui/create/back.jpg");
  stage.add<LabelDialog>("体力不足，是否前往获取体力？", [&] { ++confirmed; });
  driver.saveGallery("LabelDialog");
  // The button lies under the dialog at this point, and the word tapped next means cancel, so
  // neither counter may move.
  driver.tap({100, 100});
  driver.tapText("取消");
  EXPECT_EQ(confirmed + below, 0);

  stage.add<CostDialog>(120, "三级红宝石", [&] { ++confirmed; });
  driver.saveGallery("CostDialog");
  driver.tapText("确定");
  EXPECT_EQ(confirmed, 1);
  // Confirming closes the dialog as well as running its function, and the cancelled one must be
  // gone too.
  EXPECT_FALSE(driver.find<DoubleDialog>());
}

// A result panel that goes away uncovers a prompt that was waiting beneath: the press that closed
// the panel must not also take up the prompt, which the player has not seen yet.
TEST_F(WidgetTest, OnePressOfAKeyThatGoesOnActsInOnePlaceOnly) {
  std::vector<std::string> steps;
  bool resultShown = true;
  const Subscription result = onContinueKey(
      driver.engine(),
      [&] {
        steps.push_back("result");
        resultShown = false;
      },
      [&] { return resultShown; });
  // The first function makes this condition true in the middle of a key press. The prompt must
  // still wait for the next press, although its condition already holds before the current one is
  // over.
  const Subscription prompt = onContinueKey(
      driver.engine(), [&] { steps.push_back("prompt"); }, [&] { return !resultShown; });
  const auto press = [&](Scancode key) {
    driver.engine().keyChanged(key, true);
    driver.engine().keyChanged(key, false);
  };

  press(Scancode::K);
  EXPECT_THAT(steps, ElementsAre()) << "no key that goes on";
  press(Scancode::J);
  EXPECT_THAT(steps, ElementsAre("result"));
  press(Scancode::Space);
  EXPECT_THAT(steps, ElementsAre("result", "prompt"));
  press(Scancode::Enter);
  EXPECT_THAT(steps, ElementsAre("result", "prompt", "prompt")) << "each press once";
}

TEST_F(WidgetTest, PassingEffectsRemoveThemselves) {
  const auto bouncing = stage.make<Label>(20, "+1");
  PopupUtil::pop(bouncing, stage);
  // The same label is popped again while its first pop is under way. It must still leave the stage
  // and end at (0, -50).
  PopupUtil::pop(bouncing, stage);
  stage.add<PopupLabel>("升级成功");
  stage.add<PopupImage>(moneyIcon("coin"));
  stage.add<LabelEffect>("任务完成");
  const auto& levelUp = stage.add<Animation>(Effects::levelUp);
  // Copied as a value, to compare with the later frame. The reference levelUp must not be used
  // after the second wait, since the stage has dropped the animation by then.
  const Rect firstFrame = levelUp.frame().rect;
  driver.wait(0.3);
  EXPECT_NE(levelUp.frame().rect, firstFrame);

  driver.wait(1.2);
  EXPECT_TRUE(stage.children().empty());
  EXPECT_EQ(bouncing->position(), Point(0, -50));
  // Once the animation is gone, its texture must leave the cache too.
  EXPECT_FALSE(driver.engine().textures().contains("res/effect/levelUp.png"));
}

TEST_F(WidgetTest, Gallery) {
  auto& frame = stage.add<FullPanel>().at(480, 320).onClose([] {}).onBack([] {});
  frame.add<TabStrip>(TabStrip::Labels{"角色", "已接任务", "装备"}).at(-320, 275).tab(2).showNum(2);
  frame.add<MoneyLabel>("coin").at(200, 285).setNum(1234567);

  auto& side = frame.add<TitlePanel>(Size{300, 290}).at(-275, 85).onClose([] {});
  // The chain ends without a title, so the check below proves that a title can be set again after
  // a removal.
  side.setTitle("first").setTitle("ignored").removeTitle();
  side.setTitle("任务奖励");
  side.add<PropertyLabel>(test::sampleContent().templates, 111).at(-90, 75).setNum("1280");
  side.add<Streamer>(185).at(0, -5);
  side.add<Page>(5).at(0, -90).update(2);
  side.add<Sprite>(skin("gleft")).at(-115, -90);
  side.add<Sprite>(skin("gright")).at(115, -90);
  EXPECT_TRUE(driver.shows("任务奖励"));

  auto& window = frame.add<Window>(Size{250, 290}, "佣兵属性").at(20, 180);
  for (int row = 0; const DigitSheet& sheet :
                    {Digits::quiz, Digits::bounty, Digits::power, Digits::score, Digits::small}) {
    window.add<NumberLabel>(sheet, Align::Center).at(0, -20 - 48 * row++).setText("19:07");
  }
  for (int i = 0; const Effect& effect : {Effects::star, Effects::g, Effects::crit}) {
    frame.add<Animation>(effect).at(375, 200 - 95 * i++);
  }
  frame.add<Animation>(Effects::levelUp).at(185, 25);

  const ButtonLook looks[] = {ButtonLook::plain(), ButtonLook::primary(), ButtonLook::confirm(),
                              ButtonLook::accept()};
  for (int i = 0; const ButtonLook& look : looks) {
    frame.add<Button>(look, "确定").at(-340 + 160 * i++, -110);
  }
  // Takes the fifth place in the row of buttons: -340 + 160 * 4 = 300.
  frame.add<Button>(ButtonLook::primary(), "取消").at(300, -110).setEnabled(false);
  frame.add<NormalButton>(ButtonLook::plain(), Size{260, 60}, 24, "免费领取").at(280, -220);
  for (int i = 0; const char* fill : {"loadingProgress", "rideProgress"}) {
    frame.add<ProgressBar>(skin(fill), skin("loadingProgressBack"), 15, 500)
        .at(-160, -190 - 50 * i++)
        .setProgress(2, 3);
  }
  // The picture is taken while the animations are running, so another wait can change the frames
  // it shows.
  driver.wait(0.45);
  driver.saveGallery("Widgets");
}

}  // namespace
}  // namespace zumel
