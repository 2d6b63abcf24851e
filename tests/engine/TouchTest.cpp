/*
 * Sends touches, mouse clicks and key events into a driven engine and checks who receives them and
 * in what order. Items and watchers append their letter to one shared string, so its contents tell
 * both who acted and when. Touches enter through the driver, while mouse and key events are pushed
 * onto SDL's queue and polled at once.
 */
#include <gmock/gmock.h>

#include "engine/Display.h"
#include "engine/Keyboard.h"
#include "engine/MenuItem.h"
#include "engine/Sdl.h"
#include "engine/TextField.h"
#include "engine/TouchLayer.h"
#include "harness/Driver.h"

namespace zumel {
namespace {

using enum Touch::Phase;

struct TouchTest : testing::Test, test::Driver {
  // The mouse test reckons with this window size.
  TouchTest() : Driver({800, 480}) {}

  // Items lie at the same place in their parents, so two of them can overlap and compete for one
  // touch.
  MenuItem& addItem(Node& parent, char name) {
    return parent.add<MenuItem>().sized(100, 100).at(500, 300).onTap([=, this] { taps += name; });
  }
  void addWatcher(Node& parent, char name, int priority) {
    // Answering false leaves the touch to the next in line, so one tap can be recorded by several
    // watchers.
    parent.add<TouchLayer>(priority, [=, this](const Touch&) { return taps += name, false; });
  }

  std::string taps;
};

TEST_F(TouchTest, GoesByPriorityThenToWhatEnteredTheStageLast) {
  const auto early = stage().make<Group>();
  addWatcher(*early, 'b', menuPriority);
  addWatcher(*early, 'a', menuPriority);
  early->children().back()->setZOrder(-1);  // The order of drawing does not count.
  addWatcher(stage(), 'c', menuPriority);
  addWatcher(stage(), 'm', defaultPriority);
  // The group was filled first but enters the stage last, so its watchers come before 'c'. Within
  // it 'a' was added after 'b' and goes first, and 'm' waits for its lower priority.
  stage().addChild(early);

  tap({10, 10});
  EXPECT_EQ(taps, "abcm");
}

TEST_F(TouchTest, AnItemTakesOnlyTouchesThatItCanBeSeenToTake) {
  addItem(stage(), 'u');
  auto& parent = stage().add<Group>().anchored(0, 0).sized(500, 640);
  MenuItem& item = addItem(parent, 'o');
  // Empties the record as it returns it, so one check does not see the letters of another.
  const auto tapped = [&](Point point) { return tap(point), std::exchange(taps, {}); };

  EXPECT_EQ(tapped({520, 300}), "o");
  // The parent is 500 wide, so clipping cuts the item off at x = 500: the point 520 now falls to
  // the item beneath, while 480 still hits.
  parent.setClipping(true);
  EXPECT_EQ(tapped({520, 300}), "u");
  EXPECT_EQ(tapped({480, 300}), "o");
  item.setEnabled(false);
  EXPECT_EQ(tapped({480, 300}), "u");
  item.setEnabled(true);
  parent.setVisible(false);
  EXPECT_EQ(tapped({480, 300}), "u");
}

TEST_F(TouchTest, AnItemActsOnlyWhenItsOwnFingerLiftsOnItWhileItShows) {
  MenuItem& item = addItem(stage(), 'x');
  // Lifted at 700, well off the item, which ends at 550.
  drag({500, 300}, {700, 300});
  touch(Began, {500, 300}, 1);
  // Finger 0 taps while finger 1 holds the item, and must not set it off.
  tap({500, 300});
  EXPECT_EQ(taps, "");
  touch(Ended, {500, 300}, 1);
  EXPECT_EQ(taps, "x");

  touch(Began, {500, 300});
  item.setVisible(false);
  touch(Ended, {500, 300});
  item.setVisible(true);
  // The handler goes on to add its letter after its own item has left the parent.
  item.onTap([&] { item.removeFromParent(), taps += 'r'; });
  tap({500, 300});
  EXPECT_EQ(taps, "xr");
}

TEST_F(TouchTest, TheMouseIsAFingerInStageCoordinatesHoweverTheWindowIsSized) {
  Point location;
  stage().add<TouchLayer>(0, [&](const Touch& touch) { return location = touch.location, false; });
  const auto click = [&](int x, int y) {
    SDL_Event event{
        .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    SDL_PushEvent(&event);
    engine().pollInput();
    return Point(std::round(location.x), std::round(location.y));
  };
  // A quarter across and a quarter down the window. The stage counts height from the bottom, so of
  // 960 by 640 that is 240 and 640 - 160 = 480.
  EXPECT_EQ(click(200, 120), Point(240, 480));

  SDL_SetWindowSize(SDL_RenderGetWindow(engine().display().renderer().get()), 2000, 960);
  // Without its bars the picture is 1600 wide, and 400 is again a quarter.
  EXPECT_EQ(click(200 + 400, 240), Point(240, 480)) << "twice the size, between bars of 200";
  // The location is still that of the last touch, so an unchanged point shows that no new one
  // came.
  EXPECT_EQ(click(100, 500), Point(240, 480)) << "a click on a bar is no touch";
}

// A key is told by its place, whatever letter the layout puts there, and not while someone types,
// but for Esc.
TEST_F(TouchTest, KeysAreToldByTheirPlaceUnlessSomeoneTypesButEsc) {
  std::vector<std::pair<Scancode, bool>> told;
  const Subscription listening =
      engine().keyChanged.connect([&](Scancode key, bool down) { told.emplace_back(key, down); });
  const auto press = [&](Uint32 type, SDL_Scancode place, SDL_Keycode letter, Uint8 repeat = 0) {
    SDL_Event event{.key = {.type = type, .repeat = repeat, .keysym = {place, letter, 0, 0}}};
    SDL_PushEvent(&event);
    engine().pollInput();
  };
  // On a French keyboard the key in the place of A says Q.
  press(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_q);
  // A repeat of a held key, which tells nothing: three events, two reports.
  press(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_q, 1);
  press(SDL_KEYUP, SDL_SCANCODE_A, SDLK_q);
  EXPECT_EQ(told, (std::vector{std::pair{Scancode::A, true}, {Scancode::A, false}}));

  // Ignores its input; what counts is that the keyboard has a target.
  struct Typist final : KeyboardTarget {
    void insertText(std::string_view) override {}
    void setComposition(std::string_view) override {}
    void press(EditKey) override {}
  } typist;
  engine().keyboard().attach(typist, {0, 0, 10, 10});
  told.clear();
  press(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d);
  EXPECT_EQ(told, (std::vector<std::pair<Scancode, bool>>{}));
  press(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
  EXPECT_EQ(told, (std::vector{std::pair{Scancode::Escape, true}})) << "Esc still closes a screen";
  engine().keyboard().detach(typist);

  // A screen that closes while its field is being typed in is kept for the next opening.
  auto& screen = stage().add<Group>();
  screen.add<TextField>(20, 200).focus();
  // Only the parent is hidden. The field is neither removed nor told to give up the keyboard.
  screen.setVisible(false);
  told.clear();
  press(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d);
  EXPECT_EQ(told, (std::vector{std::pair{Scancode::D, true}})) << "the closed field holds no keys";
  EXPECT_EQ(engine().keyboard().target(), nullptr);
}

}  // namespace
}  // namespace zumel
