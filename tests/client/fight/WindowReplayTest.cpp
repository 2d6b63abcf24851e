// Fights played through the window's own events, as keys and fingers make them, and then fought
// again from their reports as the server does: both must come to the same end.
#include <cstdlib>
#include <iostream>

#include "base/Amf3.h"
#include "base/Random.h"
#include "battle/BattleEmu.h"
#include "battle/field/BattleReplay.h"
#include "client/fight/BattleMainUI.h"
#include "client/fight/BattleScene.h"
#include "client/fight/ControlCircle.h"
#include "client/story/IntroPanel.h"
#include "client/story/StoryPanel.h"
#include "clients/Fighter.h"
#include "clients/TestClient.h"
#include "engine/Display.h"
#include "engine/Scheduler.h"
#include "engine/Sdl.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using battle::BattleObj;

// ZUMEL_REPLAYS=n fights each dungeon n times as often, with other seeds.
int rounds() {
  const char* setting = std::getenv("ZUMEL_REPLAYS");
  return setting ? std::max(1, Value(setting).integer(1)) : 1;
}

constexpr double patienceSeconds = 240;
constexpr SDL_FingerID stickFinger = 1, padFinger = 2;

const SDL_Scancode stickKeys[] = {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP,
                                  SDL_SCANCODE_DOWN, SDL_SCANCODE_A,     SDL_SCANCODE_D,
                                  SDL_SCANCODE_W,    SDL_SCANCODE_S};
// In the order of the pad's places: attack, three skills, the ultimate and the forward skill.
const SDL_Scancode buttonKeys[] = {SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L,
                                   SDL_SCANCODE_I, SDL_SCANCODE_U, SDL_SCANCODE_SPACE};

// A restless player: mostly makes for the nearest foe and strikes, but also mashes every key,
// empty buttons and all, turns the stick back and forth within a frame, and switches hands.
class RestlessPlayer {
 public:
  RestlessPlayer(test::ScriptedClient& client, int seed) : client_(client), random_(seed) {}

  // One frame of the display: some events, then a few steps of the engine, as a slow or a fast
  // frame has them.
  void playFrame(const BattleScene& scene) {
    if (oneIn(6)) decide(scene);
    if (oneIn(40)) mash();
    if (oneIn(40)) flick();
    if (fingerOnPad_ && oneIn(10)) finger(SDL_FINGERMOTION, anyButton(scene), padFinger);
    client_.engine().pollInput();
    for (int steps = random_.between(1, 4); steps > 0; --steps) client_.step();
  }

  void letGo() {
    for (const SDL_Scancode key : std::exchange(keysDown_, {})) send(SDL_KEYUP, key);
    if (std::exchange(fingerOnPad_, false)) finger(SDL_FINGERUP, {}, padFinger);
    if (std::exchange(fingerOnStick_, false)) finger(SDL_FINGERUP, {}, stickFinger);
    client_.engine().pollInput();
  }

 private:
  bool oneIn(int n) { return random_.between(1, n) == 1; }

  void decide(const BattleScene& scene) {
    letGo();
    const battle::BattleField& field = scene.field();
    BattleObj& own = field.currentPlayer();
    const auto enemies = field.getObjects(own, battle::Relation::Enemy);
    int dir = random_.between(-1, 1);
    if (!enemies.empty() && !oneIn(4)) {
      const auto nearest = std::ranges::min_element(
          enemies, {}, [&](const BattleObj* enemy) { return std::abs(enemy->x() - own.x()); });
      dir = std::abs((*nearest)->x() - own.x()) > 80
                ? battle::getDirection((*nearest)->x(), own.x())
                : 0;
    }
    const int place = oneIn(2) ? 0 : random_.between(-1, 5);
    if (oneIn(2)) {
      if (dir != 0) press(dir < 0 ? SDL_SCANCODE_A : SDL_SCANCODE_RIGHT);
      if (place >= 0) press(buttonKeys[place]);
    } else {
      if (dir != 0) {
        fingerOnStick_ = true;
        finger(SDL_FINGERDOWN, ControlCircle::center + Point(40 * dir, 0), stickFinger);
      }
      if (place >= 0) {
        fingerOnPad_ = true;
        finger(SDL_FINGERDOWN, button(scene, place), padFinger);
      }
    }
  }

  // A key pressed and let go before the next frame.
  void mash() {
    const SDL_Scancode key = buttonKeys[random_.between(0, 5)];
    send(SDL_KEYDOWN, key);
    if (std::ranges::find(keysDown_, key) == keysDown_.end()) send(SDL_KEYUP, key);
  }
  // The stick one way and the other within one frame, and back to where it was.
  void flick() {
    const SDL_Scancode first = stickKeys[random_.between(0, 7)];
    const SDL_Scancode second = stickKeys[random_.between(0, 7)];
    for (const SDL_Scancode key : {first, second}) {
      if (std::ranges::find(keysDown_, key) != keysDown_.end()) continue;
      send(SDL_KEYDOWN, key);
      send(SDL_KEYUP, key);
    }
  }

  void press(SDL_Scancode key) {
    keysDown_.push_back(key);
    send(SDL_KEYDOWN, key);
  }
  static void send(Uint32 type, SDL_Scancode key) {
    SDL_Event event{.key = {.type = type, .keysym = {key, SDL_GetKeyFromScancode(key), 0, 0}}};
    SDL_PushEvent(&event);
  }
  void finger(Uint32 type, Point onStage, SDL_FingerID id) {
    const Display& display = client_.engine().display();
    const Point inWindow = display.stageToWindow()(onStage);
    const Size window = display.windowSize();
    SDL_Event event{.tfinger = {.type = type,
                                .fingerId = id,
                                .x = static_cast<float>(inWindow.x / window.width),
                                .y = static_cast<float>(inWindow.y / window.height)}};
    SDL_PushEvent(&event);
  }

  // Where the button of that place is, or would be: a character with no ultimate has none.
  static Point button(const BattleScene& scene, int place) {
    const SkillPad& pad = scene.hud().skillPad();
    const SkillPad::Slot* slot = pad.slot(static_cast<SkillPad::Place>(place));
    return pad.toStage()(slot ? slot->position : Point(15, 270));
  }
  Point anyButton(const BattleScene& scene) { return button(scene, random_.between(0, 5)); }

  test::ScriptedClient& client_;
  Random random_;
  std::vector<SDL_Scancode> keysDown_;
  bool fingerOnStick_ = false, fingerOnPad_ = false;
};

class WindowReplay : public testing::Test, public test::ScriptedClient {
 protected:
  // A new character, whose pad is empty but for the attack and the forward skill, or one who has
  // two of three skills and an ultimate.
  void becomeCharacter(int job, bool newcomer) {
    if (entered_) {
      game().logout();
      wait(4);
    }
    entered_ = true;
    const Row& row = *test::sampleContent().templates.get("BattleClass", job);
    Value fields = Value::object({{"job", job}, {"level", newcomer ? 1 : 5}});
    if (!newcomer) {
      fields
          .set("b_activeSkill",
               Value::object(
                   {{"skill1", row.text("s1")}, {"skill2", ""}, {"skill3", row.text("s3")}}))
          .set("activeUlti", 1);
    }
    enterScene(fields);
    takeRequests();
  }

  Value battleData(const Row& dungeon, int key, int seed) {
    Random random(seed);
    return battle::BattleEmu(test::sampleContent(), random)
        .getBattleFieldData(
            key,
            {.charList = {"1"}, .enemyList = dungeon.text("enemyList"), .dungeon = dungeon.id()},
            [this](const Id&) { return &player(); })
        .value();
  }

  // The record of "exitBattle", once the client has sent it.
  std::optional<Value> exitReport() {
    for (const Frame& frame : frames()) {
      const Value message = amf3::decode(frame.payload).value();
      if (message.at(0) == "exitBattle") return message.at(1);
    }
    return std::nullopt;
  }

  // Until the client reports the end, or gives up. Then the server calls it a draw, which takes
  // the client back to town with no panel. The hands are busy from the first frame on, so they
  // also press and touch while the dungeon's story and intro hold the battle, and go on past them
  // by keys and taps, as an impatient player does.
  std::optional<Value> fight(const Value& data, int seed) {
    receive("onPrepareEnterBattle", data);
    test::Fighter fighter(*this);
    EXPECT_TRUE(waitUntil([&] { return fighter.scene(); }));
    RestlessPlayer hands(*this, seed);
    std::optional<Value> report;
    bool held = false;
    for (double waited = 0; fighter.scene() && !(report = exitReport()) && waited < patienceSeconds;
         waited += Scheduler::step) {
      held = held || find<StoryPanel>() || find<IntroPanel>();
      hands.playFrame(*fighter.scene());
    }
    hands.letGo();
    receive("onServerExitBattle", data["bfInstID"],
            Value::object({{"result", 3}, {"exitConfig", 1}, {"dungeonID", data["dungeon"]}}),
            Value::array());
    EXPECT_TRUE(waitUntil([&] { return !fighter.scene(); }));
    takeRequests();
    held_ += held;
    return report;
  }

  bool entered_ = false;
  int held_ = 0;  // Fights that a story or an intro held at their start.
};

TEST_F(WindowReplay, EveryFightOnTheWindowIsTheFightThatTheServerFightsAgain) {
  const Content& content = test::sampleContent();
  battle::BattleDesign design(content);
  const auto dungeons = content.templates.getTemplate("Dungeon");
  int fights = 0, agreed = 0, won = 0, unjudged = 0;
  int emptyPressed = 0;  // Fights whose report holds the action of an empty slot.
  for (const int job : {1, 3}) {
    for (const bool newcomer : {true, false}) {
      becomeCharacter(job, newcomer);
      for (int round = 0; round < rounds(); ++round) {
        for (size_t d = newcomer ? 0 : 1; d < dungeons.size(); d += 2) {
          const Row& dungeon = *dungeons[d];
          const int seed = 1 + fights + 1000 * (rounds() - 1);
          SCOPED_TRACE(fmt::format("job {}, {}, dungeon {}, seed {}", job,
                                   newcomer ? "newcomer" : "veteran", dungeon.id(), seed));
          const Value data = battleData(dungeon, 100 + fights, seed);
          const std::optional<Value> report = fight(data, seed);
          ++fights;
          if (!report) {
            ++unjudged;
            continue;
          }
          const auto replayed = battle::replayReport(
              design, battle::BattleData::read(data, "1", design).value(), (*report)["inputs"]);
          ASSERT_FALSE(replayed.fault)
              << "entry " << replayed.fault->first << " is " << replayed.fault->second;
          ASSERT_TRUE(replayed.judged) << "the replay comes to no end";
          const int result = (*report)["result"].integer();
          EXPECT_EQ(static_cast<int>(replayed.judged->result), result);
          EXPECT_EQ(replayed.judged->damage, (*report)["damage"].number());
          won += result == 1;
          for (const Value& input : (*report)["inputs"].list()) {
            if (input.at(1) == 3 && input.at(3) == "") {
              ++emptyPressed;
              break;
            }
          }
          agreed += static_cast<int>(replayed.judged->result) == result &&
                    replayed.judged->damage == (*report)["damage"].number();
        }
      }
    }
  }
  std::cout << fmt::format(
      "{} fights, {} held by a story or an intro, {} judged by the client ({} won, {} with an "
      "empty slot pressed), {} replayed alike\n",
      fights, held_, fights - unjudged, won, emptyPressed, agreed);
  RecordProperty("fights", fights);
  RecordProperty("agreed", agreed);
  EXPECT_EQ(agreed, fights - unjudged);
  EXPECT_GT(won, 0);
  EXPECT_GT(emptyPressed, 0) << "the newcomers' empty slots are pressed, and their fights read";
  EXPECT_GT(held_, 0);
  EXPECT_LT(unjudged, fights / 4 + 1);
}

}  // namespace
}  // namespace zumel
