/*
 * Plays battles in a scripted client from the server's announcement to the return to town,
 * checking what is loaded, drawn, heard and sent on the way. The fixture is itself the client:
 * begin() announces data worked out by BattleEmu and lets the Fighter see the loading through,
 * end() delivers the server's verdict, and fighter.leave() goes back to town. Tests move time with
 * wait(), waitUntil() and framesIn(). takeRequests() empties what was sent so far, so a check on
 * requests covers what came since the previous call.
 */
#include "client/fight/BattleScene.h"

#include <filesystem>
#include <functional>
#include <set>

#include "base/Random.h"
#include "battle/BattleEmu.h"
#include "client/core/BattleLayer.h"
#include "client/fight/BattleLadderPanel.h"
#include "client/fight/BattleMainUI.h"
#include "client/fight/BattleResList.h"
#include "client/fight/ControlCircle.h"
#include "client/fight/Label2D.h"
#include "client/guide/Prompt.h"
#include "client/story/IntroPanel.h"
#include "client/story/StoryPanel.h"
#include "client/world/MultiLayerMap.h"
#include "clients/Fighter.h"
#include "clients/TestClient.h"
#include "data/BattleObjUtil.h"
#include "data/BattleRes.h"
#include "data/Content.h"
#include "data/PathConfig.h"
#include "engine/Scancode.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "rules/LearnSkillLogic.h"
#include "support/Fixtures.h"
#include "ui/Clearance.h"
#include "ui/FigureSprite.h"

namespace zumel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// A win or a loss shows a result first, while a draw goes straight back to town.
constexpr int win = 1, loss = 2, draw = 3;
// The exit picks the result's panel: 1 the dungeon's, with its stars, and 2 the ladder's. Another
// number, such as the 9 used below, brings no panel at all.
constexpr int dungeonExit = 1, ladderExit = 2;

class BattleSceneTest : public testing::Test, public test::ScriptedClient {
 protected:
  // The player has two skills and an empty third slot, an ultimate, and one pet entered twice:
  // under its id in b_pet, and under 1 in b_battlePet.
  BattleSceneTest() {
    const Value pet = Value::object({{"id", 2}, {"level", 5}});
    enterScene(Value::object(
        {{"level", 5},
         {"b_activeSkill", Value::object({{"skill1", 1101}, {"skill2", 1104}, {"skill3", ""}})},
         {"activeUlti", 1},
         {"b_pet", Value::object({{"2", pet}})},
         {"b_battlePet", Value::object({{"1", pet}})}}));
    // Drops what entering the scene sent, so that a test's first look at the requests finds its
    // own alone.
    takeRequests();
  }

  // The random source starts from the same seed at each call, so a test can work out the resource
  // list from one call and announce another. The player is looked up live for whatever id is
  // asked, so a call after logInAgain() sees the new job and skills. The 7 is the battle's
  // instance id, which end() must name.
  Value battleData(const Id& enemyList = "1", const Id& dungeon = "") {
    Random random(1);
    return battle::BattleEmu(test::sampleContent(), random)
        .getBattleFieldData(7, {.charList = {"1"}, .enemyList = enemyList, .dungeon = dungeon},
                            [this](const Id&) { return &player(); })
        .value();
  }
  // Returns before anything is loaded: the loading goes on only as the test lets time pass.
  void announce(const Value& data) { receive("onPrepareEnterBattle", data); }
  // May be called while another battle stands, which the new one then replaces. A failed assertion
  // here ends begin() but not the test that called it.
  void begin(const Id& enemyList = "1") {
    announce(battleData(enemyList));
    ASSERT_TRUE(fighter.begin());
  }
  // Speaks for the server, so it may come before the client has judged the fight. The 7 matches
  // battleData(); a verdict for another id is ignored.
  void end(int result, int exit, const Value& rewards = {}, bool boss = false) {
    receive(
        "onServerExitBattle", 7,
        Value::object({{"result", result}, {"exitConfig", exit}, {"dungeonID", 1}, {"boss", boss}}),
        rewards);
  }

  // Needs a scene, which is null in town and during the loading. A reference taken from it belongs
  // to that one battle and must be taken again after the next begin().
  const battle::BattleField& field() { return fighter.scene()->field(); }
  // How many logic frames run in that time.
  int framesIn(double seconds) {
    // The tick grows by STEP with each logic frame, so the difference is divided by it: a second
    // of running fight gives 30, a held one 0.
    const int before = field().tick();
    wait(seconds);
    return (field().tick() - before) / battle::BattleConfig::STEP;
  }
  // Goes over all shown nodes, since findImage() tells only whether there is a star; nodes that
  // are no sprites fail the cast and are passed over.
  long stars() const {
    return std::ranges::count_if(shownNodes(), [](Node* node) {
      const auto* sprite = dynamic_cast<Sprite*>(node);
      return sprite && sprite->image() == "res/ui/battle/s.png";
    });
  }
  // Returns as soon as the cut-in's picture shows, so that frames counted right afterwards fall
  // within the cut-in. The player must have the ultimate, as the constructor's activeUlti gives
  // it.
  void castUltimate() {
    touch(Touch::Phase::Began, {895, 350});
    touch(Touch::Phase::Ended, {895, 350});
    ASSERT_TRUE(waitUntil([&] { return findImage("res/ui/ultima/1.png"); }));
  }
  // A hero of one hit point at `x`, with a pet that no one can kill, against seven foes.
  void beginFrailAmongFoes(double x) {
    // Parts are taken out, changed and put back from the inside out: the pet into the hero, the
    // hero into the team, the team into the data. Property 110 is the hit points and 111 their
    // maximum, the pair whose ratio the boss bar shows.
    Value data = battleData("5");
    Value team = data["team"], hero = team["1"]["charList"].at(0);
    hero.set("posx", x).set("property", Value(hero["property"]).set(110, 1));
    Value pet = hero["pets"].at(0);
    pet.set("property", Value(pet["property"]).set(110, 1e6).set(111, 1e6));
    hero.set("pets", Value::array({pet}));
    announce(data.set("team", team.set("1", Value::object({{"charList", Value::array({hero})}}))));
    ASSERT_TRUE(fighter.begin());
  }
  // Lets one test go on as a player with other fields, such as a job or a cleared dungeon. The
  // four seconds let the logout run its course before the scene is entered again.
  void logInAgain(const Value& fields = {}) {
    game().logout();
    wait(4);
    enterScene(fields);
    takeRequests();
  }

  // Initialised after both bases, so the client handed to it is already built.
  test::Fighter fighter{*this};
};

TEST_F(BattleSceneTest, LoadsWhatThisBattleCanDrawAndReleasesItAfterwards) {
  const BattleResList list = getBattleResList(test::sampleContent(), battleData());
  EXPECT_THAT(list,
              testing::IsSupersetOf({"res/battle/c/1/slam.png", "res/battle/c/1/w/1/slam_w.png",
                                     "res/battle/c/1/thrust.png", "res/battle/i/arrow.png",
                                     "res/battle/m/slime/stand.png"}));
  // The list follows the battle and not just the character's folder: this picture lies beside
  // slam.png and is still left out.
  EXPECT_THAT(list, Not(Contains("res/battle/c/1/spin.png")));
  EXPECT_EQ(list.back(), "res/scene/forest/1/3.png");

  announce(battleData());
  const TextureCache& textures = engine().textures();
  const auto loaded = [&] {
    return std::ranges::count_if(list, [&](auto& path) { return textures.contains(path); });
  };
  // Early enough to catch the loading halfway, with the screen up and part of the list still
  // unread.
  wait(0.2);
  EXPECT_TRUE(findImage("res/loading/loading1.jpg"));
  EXPECT_LT(loaded(), std::ssize(list));
  ASSERT_TRUE(fighter.begin());
  EXPECT_EQ(loaded(), std::ssize(list));
  EXPECT_EQ(engine().audio().music(), "res/audio/music/battle1.mp3");

  // A draw has no result panel to keep the scene, so the pictures can be gone a tenth of a second
  // later.
  end(draw, ladderExit);
  wait(0.1);
  EXPECT_FALSE(textures.contains("res/battle/m/slime/stand.png"));
  EXPECT_FALSE(textures.contains(list.back()));
}

// The fight's pictures are read once the loading screen has been drawn, after which the town's go.
TEST_F(BattleSceneTest, TheFightsPicturesAreReadOnceTheLoadingScreenHasBeenDrawn) {
  const BattleResList list = getBattleResList(test::sampleContent(), battleData());
  const auto loaded = [&] {
    return std::ranges::count_if(list,
                                 [&](auto& path) { return engine().textures().contains(path); });
  };
  const auto before = loaded();  // The figures that walk the town too.
  announce(battleData());
  // Time passes here with no frame drawn and the count stays the same; the same wait after
  // showFrame() raises it. The reading therefore waits for the drawing, not for the clock.
  wait(0.07);
  EXPECT_EQ(loaded(), before);
  engine().showFrame();
  wait(0.07);
  EXPECT_GT(loaded(), before);
}

// A character's fight reads ahead every effect of his folder's items, whichever skills he has on
// his pad, and every picture that it then plays was read ahead, of each job.
TEST_F(BattleSceneTest, EveryEffectThatAFightPlaysWasReadAhead) {
  const Content& content = test::sampleContent();
  const FolderConfig* effects = content.battleRes().getConfig(battle::BattleConfig::getItemRoot());
  ASSERT_TRUE(effects);
  for (const Row* job : content.templates.getTemplate("BattleClass")) {
    const FolderConfig* folder = content.battleRes().getConfig(PathConfig::getCharRoot(job->id()));
    ASSERT_TRUE(folder && !folder->itemList.empty()) << "job " << job->id();
    // The pad has three slots and a job the skills s1 to s12, so first runs through 1, 4, 7 and
    // 10, and four fights show them all.
    for (int first = 1; first <= 12; first += 3) {
      const auto slot = [&](int i) { return job->text("s" + std::to_string(first + i)); };
      logInAgain(Value::object(
          {{"job", job->id()},
           {"level", 30},
           {"b_activeSkill",
            Value::object({{"skill1", slot(0)}, {"skill2", slot(1)}, {"skill3", slot(2)}})}}));
      // Taken after the login, as it reads the player's job and skills at the moment of the call.
      const Value data = battleData("5");
      const BattleResList list = getBattleResList(content, data);
      // Gathered first and checked once, so that a failure names all the missing pictures
      // together.
      std::vector<std::string> unlisted;
      for (const std::string& item : folder->itemList) {
        const ActionFiles* files = effects->find(item);
        ASSERT_TRUE(files) << item;
        for (const std::string& file : {files->body, files->effect}) {
          const std::string path = battle::BattleConfig::getItemRoot() +
                                   BattleObjUtil::getKey(file) + PathConfig::resFormat;
          // An item may lack a body or an effect; its empty file name is no picture to look for.
          if (!file.empty() && std::ranges::find(list, path) == list.end())
            unlisted.push_back(path);
        }
      }
      EXPECT_THAT(unlisted, IsEmpty()) << "job " << job->id() << ", skills from " << slot(0);
      announce(data);
      ASSERT_TRUE(fighter.begin());
      std::set<std::string> drawn;
      // Caps the fight: the callback ends it on its 1201st call if it has not ended before. Either
      // end will do, which is why fight()'s result is dropped.
      int steps = 0;
      (void)fighter.fight([&] {
        for (Node* node : shownNodes()) {
          if (const auto* sprite = dynamic_cast<const FigureSprite*>(node))
            drawn.insert(sprite->image());
        }
        return ++steps > 20 * 60;
      });
      // The first check went by the folder's item list; this one goes by what was really on the
      // screen, and so would also catch a picture that comes from elsewhere.
      for (const std::string& path : drawn) {
        EXPECT_THAT(list, Contains(path)) << "job " << job->id() << ", skills from " << slot(0);
      }
      // The verdict and the way back to town come before the next round logs out, so each round
      // starts from town.
      end(win, dungeonExit);
      ASSERT_TRUE(fighter.leave());
    }
  }
}

// The story holds every battle of its dungeon until the dungeon's first clear, and the intro every
// battle; the server is told of neither.
TEST_F(BattleSceneTest, TheStoryHoldsTheFightUntilTheFirstClearTheIntroAlwaysAndBothGoOnByKeys) {
  const auto press = [&](Scancode key) {
    engine().keyChanged(key, true);
    engine().keyChanged(key, false);
  };
  // Ends with the intro standing and the field still held, so the caller's next key falls to the
  // intro. Reading is capped at 20 presses, so a story that never closes fails the test instead of
  // hanging it.
  const auto goThroughStory = [&] {
    ASSERT_TRUE(waitUntil([&] { return find<StoryPanel>(); }));
    EXPECT_EQ(framesIn(1), 0);
    saveGallery("BattleStory");
    for (int line = 0; find<StoryPanel>() && line < 20; ++line) press(Scancode::Enter);
    EXPECT_FALSE(find<StoryPanel>());
    EXPECT_EQ(framesIn(1), 0);
    EXPECT_TRUE(find<IntroPanel>());
  };
  announce(battleData("1", "1"));
  goThroughStory();
  saveGallery("BattleIntro");
  // Space goes on, and does not also dash once the fight has begun.
  const battle::BattleObj& own = field().currentPlayer();
  // Taken while the field is held. A dash would change x or spend energy; energy is compared with
  // "at least" because it may refill during the second that follows.
  const double start = own.x(), energy = own.getProp(battle::prop::ep);
  press(Scancode::Space);
  EXPECT_FALSE(find<IntroPanel>());
  EXPECT_EQ(framesIn(1), 30);
  EXPECT_EQ(own.x(), start);
  EXPECT_GE(own.getProp(battle::prop::ep), energy);
  EXPECT_THAT(takeRequests(), IsEmpty());

  // A lost first fight leaves the dungeon uncleared: both come again.
  end(loss, dungeonExit);
  ASSERT_TRUE(fighter.leave());
  announce(battleData("1", "1"));
  goThroughStory();
  press(Scancode::Space);
  EXPECT_GT(framesIn(1), 0);

  // Once cleared, only the intro.
  logInAgain(Value::object({{"b_dungeon", Value::object({{"1", Value::object({{"index", 1}})}})}}));
  announce(battleData("1", "1"));
  ASSERT_TRUE(waitUntil([&] { return fighter.scene(); }));
  // Gives a story time to come up, so that its absence means something.
  wait(0.6);
  EXPECT_FALSE(find<StoryPanel>());
  EXPECT_TRUE(find<IntroPanel>());
}

TEST_F(BattleSceneTest, TheCameraFollowsThePlayerWithinItsBoundsAndAPetWhenThePlayerFalls) {
  beginFrailAmongFoes(400);
  // Where the map's origin lies on the stage, negated, is the map x at the screen's left edge.
  const auto left = [&] { return -find<MultiLayerMap>()->toStage()({}).x; };
  // Centred on a hero at 400 the edge would be 400 - 480 = -80, which the lower bound raises to
  // 100.
  EXPECT_EQ(left(), 100);

  const battle::BattleObj& own = field().currentPlayer();
  touch(Touch::Phase::Began, {180, 125});
  ASSERT_TRUE(waitUntil([&] { return own.isDead(); }));
  wait(1);
  // Same rule with the pet in the middle: at 700 the edge is 220, and at 1600 it would be 1120,
  // which the upper bound cuts to 1040.
  EXPECT_EQ(left(), std::clamp(own.petList[0]->x() - 480, 100.0, 1040.0));
  // Without this the check above could also pass with the camera still on the fallen hero, should
  // the pet stand where he fell.
  EXPECT_NE(left(), own.x() - 480);
  EXPECT_EQ(findImage("res/others/charHP.png")->scaleX(), 0);
}

TEST_F(BattleSceneTest, TheCutInStopsTheBattleForAMomentAndEndsWithAnyTeardown) {
  begin();
  castUltimate();
  // The hold lasts at least these 0.58 s. In the next 2.3 s more than 60 of 69 possible frames run
  // with the backdrop still up, so the backdrop outlasts the hold; it goes by about 3.1 s.
  EXPECT_EQ(framesIn(0.58), 0);
  EXPECT_GT(framesIn(2.3), 60);
  EXPECT_TRUE(findImage("res/ui/ultima/back1.png"));
  wait(0.2);
  EXPECT_FALSE(findImage("res/ui/ultima/back1.png"));

  begin();
  castUltimate();
  // Replaces the battle in the middle of its cut-in. A hold that outlived it would cost the new
  // battle some of its 30 frames. The logout below asks the same of the other way out.
  begin();
  EXPECT_EQ(framesIn(1), 30);
  castUltimate();
  logInAgain();
  EXPECT_FALSE(fighter.scene());
  begin();
  EXPECT_EQ(framesIn(1), 30);
}

TEST_F(BattleSceneTest, TheBackdropStaysBeforeThePlayersOwnCharacterWhenTheCameraFollowsAPet) {
  // At 1000 the camera's edge is 520, well within its bounds, so a move of the camera is not
  // hidden by the clamp.
  beginFrailAmongFoes(1000);
  const battle::BattleObj& own = field().currentPlayer();
  wait(0.3);  // The foes then fell the hero while the backdrop is still up.
  castUltimate();
  ASSERT_TRUE(waitUntil([&] { return own.isDead(); }));
  wait(0.1);
  const Node* backdrop = findImage("res/ui/ultima/back1.png");
  ASSERT_TRUE(backdrop);
  // Hero and pet must stand apart, or the position below could not tell which of them the backdrop
  // goes by.
  EXPECT_GT(std::abs(own.petList[0]->x() - own.x()), 50);
  const Point screenCentre{480, 320};
  // The backdrop's centre is that of a screen centred on the hero, fallen or not: with him at 1000
  // the edge is 520, and half a screen more gives 1000. The pet's x has no part in it.
  EXPECT_EQ(
      backdrop->position(),
      Point(std::clamp(own.x() - 480, 100.0, 1040.0), -battle::BattleConfig::POS) + screenCentre);
}

TEST_F(BattleSceneTest, NeitherALoadNorARevealOutlivesALogout) {
  // Three seconds would be enough for a forgotten load or a row of stars to finish. The tap would
  // then leave a result that was still listening, and give itself away by a clientExit.
  const auto expectQuietTown = [&] {
    wait(3);
    EXPECT_FALSE(core().layers.inBattle());
    EXPECT_FALSE(engine().textures().contains("res/battle/m/slime/stand.png"));
    tap({20, 320});
    EXPECT_THAT(takeRequests(), Not(Contains(testing::HasSubstr("clientExit"))));
  };
  announce(battleData());
  wait(0.2);
  // Makes sure that the logout really falls within the loading.
  ASSERT_FALSE(fighter.scene());
  logInAgain();
  expectQuietTown();

  begin();
  end(win, dungeonExit);
  // The first star is up and others are still to come, so the logout cuts the reveal short.
  ASSERT_TRUE(waitUntil([&] { return stars() > 0; }));
  logInAgain();
  expectQuietTown();
}

TEST_F(BattleSceneTest, ABattleThatReplacesAnotherFindsNothingOfItOnTheScreen) {
  const BattleLayer& layer = core().battleLayer;
  // Filled by the first replacement and compared by the second: the two containers are kept from
  // battle to battle, and only what they hold changes.
  std::vector<const Node*> containers;
  const auto replace = [&] {
    begin();
    // The same two, the field under the interface, each holding this battle alone.
    std::vector<const Node*> held;
    for (const auto& node : core().layers.battle().children()) held.push_back(node.get());
    EXPECT_THAT(held, testing::ElementsAre(&layer.container(), &layer.rootLayer()));
    if (containers.empty()) containers = held;
    EXPECT_EQ(held, containers);
    EXPECT_EQ(layer.rootLayer().children().size(), 1u);
    EXPECT_EQ(layer.container().children().front().get(), &find<BattleScene>()->map().view());
    EXPECT_FALSE(find<StoryPanel>() || stars() > 0);
    // A full second of frames shows that no hold of the replaced battle, such as its story's, is
    // still in force.
    EXPECT_EQ(framesIn(1), 30);
  };
  // Replaced once while its story holds it, and once, further down, while its stars are coming.
  announce(battleData("1", "1"));
  ASSERT_TRUE(waitUntil([&] { return find<StoryPanel>(); }));
  replace();
  end(win, dungeonExit);
  ASSERT_TRUE(waitUntil([&] { return stars() > 0; }));
  replace();
}

TEST_F(BattleSceneTest, TheFacesAreThoseOfThisBattleAndABarWithoutAMaximumIsEmpty) {
  begin("2");
  EXPECT_TRUE(findImage("res/icon/face/1.png") && findImage("res/icon/face/wolf.png"));

  logInAgain(Value::object({{"job", 3}}));
  Value data = battleData(), team = data["team"], hero = team["1"]["charList"].at(0);
  // With a maximum of zero the ratio has no value, and the bar must come out at scale 0.
  hero.set("property", Value(hero["property"]).set(battle::prop::epMax, 0));
  team.set("1", Value::object({{"charList", Value::array({hero})}}));
  // Only the first foe is kept, which is no boss: the boss bar's back must then be missing too,
  // and not left over from the wolf's battle.
  team.set("2", Value::object({{"enemies", Value::array({team["2"]["enemies"].at(0)})}}));
  announce(data.set("team", team));
  ASSERT_TRUE(fighter.begin());
  EXPECT_TRUE(findImage("res/icon/face/3.png"));
  EXPECT_FALSE(findImage("res/icon/face/1.png") || findImage("res/icon/face/wolf.png"));
  EXPECT_FALSE(findImage("res/others/bossBack.png"));
  EXPECT_EQ(findImage("res/others/charEP.png")->scaleX(), 0);
}

TEST_F(BattleSceneTest, AFiguresEffectsPlayBehindAndBeforeItsBodyAndLeaveWithIt) {
  begin();
  const BattleRes& index = test::sampleContent().battleRes();
  FontManager fonts(engine(), core().random);
  // A group of the test's own, so that whatever the figure puts on the stage can be seen to be
  // gone once the figure is destroyed.
  Node& layer = stage().add<Group>();
  {
    BattleFigure figure(field().currentPlayer(), layer, index, fonts);
    figure.backLayer().addEffect("res/battle/i/hitSlash", {}, EffectLayer::Repeat::Once, 1);
    const int body = find<FigureSprite>()->zOrder();
    EXPECT_LT(figure.backLayer().zOrder(), body);
    EXPECT_GT(figure.frontLayer().zOrder(), body);
    // Thirty frames play the one-time effect to its end, after which it must have removed itself.
    for (int frame = 0; frame < 30; ++frame) figure.enterFrame();
    EXPECT_THAT(figure.backLayer().children(), IsEmpty());
    // The figure goes out of scope right after this, so what it shows here has no time to end by
    // itself and must leave with the figure.
    figure.showMiss();
  }
  EXPECT_THAT(layer.children(), IsEmpty());
}

// The combo's picture stands from the start, and its counter shows the fight's last count, never
// cleared, into the next battle.
TEST_F(BattleSceneTest, ABossBarFollowsItsOwnBattleAndTheComboCounterIsNeverCleared) {
  push("activeUlti", 0);  // Its backdrop would hide the map in the picture.
  begin("3");
  ASSERT_TRUE(findImage("res/others/combo.png")) << "before the first hit";
  // Kept as a reference into the next battle, where the test checks that the label found is this
  // same object.
  const Label2D& combo = *find<Label2D>();
  EXPECT_EQ(combo.text(), "");
  // A blow of the foes' writes the player's side's count as well, which may be none.
  ASSERT_TRUE(fighter.fight([&] { return !combo.text().empty() && combo.text() != "0"; }));
  wait(0.5);
  ASSERT_TRUE(fighter.fight([&] { return field().currentPlayer().isFreeze(); }));
  wait(0.07);
  saveGallery("BattleScene");

  const Node& bossBar = *findImage("res/others/bossHP.png");
  // Stops only once the bar has clearly dropped, so that the full bar of the next battle cannot be
  // this one's. The scale is the plain ratio: 850 of 1000 hit points would give 0.85.
  ASSERT_TRUE(fighter.fight([&] { return bossBar.scaleX() < 0.9; }));
  EXPECT_EQ(bossBar.scaleX(), field().getBoss()->getProp(110) / field().getBoss()->getProp(111));
  // A copy, since the label itself is read again after the next battle has begun.
  const std::string hits = combo.text();
  EXPECT_NE(hits, "");

  begin("2");
  EXPECT_TRUE(findImage("res/icon/face/wolf.png"));
  EXPECT_EQ(findImage("res/others/bossHP.png")->scaleX(), 1);
  EXPECT_TRUE(findImage("res/others/combo.png"));
  EXPECT_EQ(find<Label2D>(), &combo);
  EXPECT_EQ(combo.text(), hits);
}

TEST_F(BattleSceneTest, TheJudgementIsReportedAfterTwoSecondsUnlessTheBattleIsGone) {
  begin();
  ASSERT_TRUE(fighter.fight([&] { return field().isEnd(); }));
  // Starts only after the judgement, so it holds nothing from the fight itself.
  const test::LogCapture log;
  // The two waits close in on the delay: nothing is sent by 1.9 s, and the report is there by 2.1
  // s.
  wait(1.9);
  EXPECT_THAT(takeRequests(), IsEmpty());
  EXPECT_FALSE(log.contains("BattleLogic.exitBattle"));
  wait(0.2);
  EXPECT_THAT(takeRequests(), ElementsAre(testing::MatchesRegex(
                                  R"(."exitBattle", .*bfInstID: "7".*damage: -.*result: 1.*)")));
  EXPECT_TRUE(log.contains("BattleLogic.exitBattle"));
  EXPECT_EQ(engine().audio().music(), "res/audio/music/win.mp3");

  begin();
  ASSERT_TRUE(fighter.fight([&] { return field().isEnd(); }));
  // The judged battle is replaced before its two seconds are over; the wait then takes it well
  // past them, and its report must not come.
  begin();
  wait(2);
  EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(BattleSceneTest, ADungeonsStarsComeOneByOneAndOnlyThenATapLeaves) {
  begin();
  const auto gain = [](const char* type, int value) {
    return Value::object({{"type", type}, {"value", value}});
  };
  const auto item = [](int id, const char* num) {
    return Value::object({{"type", "item"}, {"id", id}, {"num", num}});
  };
  end(win, dungeonExit,
      Value::array({gain("gold", 12800), item(902, "3"), gain("exp", 2450), item(955, "1")}));
  // Two stars stand after 1.4 s and all nine after 2.8 s, so the tap and the key below fall in the
  // middle of the reveal.
  wait(1.4);
  EXPECT_EQ(stars(), 2);
  tap({480, 320});
  engine().keyChanged(Scancode::Space, true);
  wait(1.4);
  EXPECT_EQ(stars(), 9);
  EXPECT_TRUE(fighter.scene()) << "neither a tap nor a key leaves before the stars are all shown";
  EXPECT_TRUE(findImage("res/ui/battle/c3.png"));
  EXPECT_THAT(row("金币 : "), ElementsAre("金币 : ", "12800"));
  EXPECT_THAT(row("经验 : "), ElementsAre("经验 : ", "2450"));
  saveGallery("BattleDungeonPanel");

  // Both fingers go down before either comes up. Each could leave by itself, yet only one
  // clientExit may be sent.
  for (const auto phase : {Touch::Phase::Began, Touch::Phase::Moved, Touch::Phase::Ended}) {
    for (const int finger : {1, 2}) touch(phase, {480, 320}, finger);
  }
  EXPECT_THAT(takeRequests(), Contains(R"(["clientExit", "7"])").Times(1));
  EXPECT_FALSE(fighter.scene());
  EXPECT_NE(engine().audio().music(), "res/audio/music/battle1.mp3");
}

// What waits in town while a fight has the stage takes no key that goes on: the key leaves the
// fight's result, and what waited is still there to be seen, as the pop-up of what the level of the
// win has opened, which comes before the result, or a screen left open when the fight began.
// Under the result the fight's pictures are no longer held: what still shows stays, the rest goes.
// A lost dungeon that brings nothing shows nothing for its gold and experience, over the HUD, which
// stays drawn while it no longer answers.
TEST_F(BattleSceneTest, ALostDungeonShowsNoGainsOverTheHudThatNoLongerAnswers) {
  begin();
  end(loss, dungeonExit);
  wait(1.5);
  ASSERT_TRUE(findImage("res/ui/battle/fail.png"));
  // No rewards came with the verdict, so the row holds its label alone, without even a zero.
  EXPECT_THAT(row("金币 : "), ElementsAre("金币 : "));
  EXPECT_THAT(row("经验 : "), ElementsAre("经验 : "));

  const BattleMainUI& hud = fighter.scene()->hud();
  EXPECT_EQ(hud.opacity(), 1);
  EXPECT_TRUE(findImage("res/others/charHP.png"));
  EXPECT_TRUE(findImage("res/others/combo.png"));
  // The direction is read while the key is down, as a released key would give 0 anyway.
  engine().keyChanged(Scancode::D, true);
  EXPECT_EQ(hud.controlPad().getDir(), 0);
  engine().keyChanged(Scancode::D, false);
}

TEST_F(BattleSceneTest, UnderTheResultOnlyWhatTheFightStillShowsIsHeld) {
  begin();
  TextureCache& textures = engine().textures();
  // Holding the pointers lets the test ask each texture for its bytes after the verdict. They do
  // not keep the bytes: the arrow falls to 0 while the test still holds it.
  const TexturePtr map = textures.get("res/scene/forest/1/1.png");
  const TexturePtr arrow = textures.get("res/battle/i/arrow.png");
  wait(0.5);
  ASSERT_GT(arrow->heldBytes(), 0u) << "read ahead for the fight";
  // The whole cache's size in mid-fight, against which the size under the result must be less than
  // half.
  const size_t fighting = textures.heldBytes();

  end(win, dungeonExit);
  wait(1.5);
  engine().showFrame();
  EXPECT_TRUE(fighter.scene());
  EXPECT_GT(map->heldBytes(), 0u);
  EXPECT_EQ(arrow->heldBytes(), 0u);
  EXPECT_LT(textures.heldBytes(), fighting / 2);

  // Beneath the panel the field still steps, though none of its figures moves.
  const int tick = fighter.scene()->field().tick();
  wait(0.5);
  EXPECT_GT(fighter.scene()->field().tick(), tick);
  EXPECT_EQ(arrow->heldBytes(), 0u);
}

TEST_F(BattleSceneTest, AKeyLeavesTheResultAndWhatWaitsInTownIsStillThere) {
  const auto press = [&](Scancode key) {
    engine().keyChanged(key, true);
    engine().keyChanged(key, false);
  };
  // Every skill known, so that no offer of one stands over what has opened.
  Value skills;
  const LearnSkillLogic learning(test::sampleContent().templates, player());
  for (const SkillSlot& slot : learning.getSkillList(player().get("job"))) {
    // A slot may have no skill, and its null id must not become a key.
    if (!Row::isNull(slot.skillId)) skills.set(slot.skillId, Value::object({{"level", 1}}));
  }
  push("b_skill", skills);

  const auto opened = [&] { return core().prompts.newFunction; };
  const auto welcome = [&] { return core().screens.isOpen("WelcomePanel"); };
  // beforeResult runs once the battle stands and before the verdict; waiting tells whether what it
  // brought up is still open.
  const struct {
    const char* what;
    std::function<void()> beforeResult;
    std::function<bool()> waiting;
  } cases[] = {{"a pop-up of what has opened", [&] { push("level", 11); }, opened},
               {"a screen", [&] { open("WelcomePanel"); }, welcome}};
  for (const auto& [what, beforeResult, waiting] : cases) {
    begin();
    beforeResult();
    end(win, dungeonExit);
    // Longer than the reveal of all nine stars, before which no key leaves.
    wait(3);
    ASSERT_TRUE(fighter.scene()) << what;
    // Drops earlier requests, so that the single clientExit counted below comes from this key
    // press.
    takeRequests();
    press(Scancode::Space);
    EXPECT_THAT(takeRequests(), Contains(R"(["clientExit", "7"])").Times(1)) << what;
    EXPECT_FALSE(fighter.scene()) << what;
    wait(1);
    EXPECT_TRUE(waiting()) << what << " is still to be seen";
    press(Scancode::Space);
    wait(1);
    EXPECT_FALSE(waiting()) << what << " goes on by the next press";
    // The level opens two functions, whose prompts stand one over the other: each goes by a press.
    for (int more = 0; more < 5 && find<Prompt>(); ++more) press(Scancode::Space), wait(1);
    ASSERT_FALSE(find<Prompt>()) << what;
  }
}

// A player who hammers J through a fight goes on hammering as it is lost: those presses were meant
// for the fight, and leave the result only once the key has rested.
TEST_F(BattleSceneTest, KeysHammeredThroughTheFightDoNotLeaveItsResult) {
  const auto hammer = [&](double seconds) {
    // One press takes 0.15 s, of which the key is up for 0.1 s. hammer(4) makes 27 presses over
    // about 4 s, well past the reveal, and none of those short gaps counts as rest.
    for (double t = 0; t < seconds; t += 0.15) {
      engine().keyChanged(Scancode::J, true);
      wait(0.05);
      engine().keyChanged(Scancode::J, false);
      wait(0.1);
    }
  };
  for (const int exit : {dungeonExit, ladderExit}) {
    begin();
    hammer(1);
    end(loss, exit);
    hammer(4);
    EXPECT_TRUE(fighter.scene()) << "exit " << exit;
    // The key has now been up long enough, and the very next press leaves.
    wait(0.6);
    takeRequests();
    engine().keyChanged(Scancode::J, true);
    engine().keyChanged(Scancode::J, false);
    EXPECT_THAT(takeRequests(), Contains(R"(["clientExit", "7"])").Times(1)) << "exit " << exit;
    EXPECT_FALSE(fighter.scene()) << "exit " << exit;
  }
}

TEST_F(BattleSceneTest, EveryEndLeadsBackToTownAndALossToTheHubUnlessItWasToABoss) {
  // A null picture means that no result is shown and the client is back in town at once. The hub
  // opens in the last case only: a loss that showed its result and was not to a boss.
  const struct {
    int result, exit;
    bool boss;
    const char* picture;
    bool hub;
  } cases[] = {{draw, dungeonExit, false, nullptr, false},
               {loss, 9, false, nullptr, false},
               {win, ladderExit, false, "res/others/win.png", false},
               {loss, dungeonExit, true, "res/ui/battle/fail.png", false},
               {loss, ladderExit, false, "res/others/lose.png", true}};
  for (const auto& [result, exit, boss, picture, hub] : cases) {
    begin();
    wait(1);
    end(result, exit, {}, boss);
    wait(1.1);
    // Holds both ways: the scene still stands where a picture is expected, and is gone where none
    // is.
    EXPECT_EQ(picture && findImage(picture), fighter.scene() != nullptr);
    if (find<BattleLosePanel>()) {
      // The server ended the fight before the client judged it, so no log was filed.
      EXPECT_THAT(row("战斗时间:"), ElementsAre("战斗时间:", "00:00"));
      saveGallery("BattleLosePanel");
    }
    // Called in the cases without a panel too, so that each way out, with or without a result, is
    // seen to send exactly one clientExit.
    ASSERT_TRUE(fighter.leave());
    EXPECT_THAT(takeRequests(), Contains(R"(["clientExit", "7"])").Times(1));
    EXPECT_EQ(core().screens.isOpen("WybqPanel"), hub);
  }
}

TEST_F(BattleSceneTest, MessagesAboutNoBattleOrAnotherAreIgnored) {
  // A verdict while no battle is on; the announcement after it has its team emptied, and neither
  // may bring up a scene.
  end(win, dungeonExit);
  announce(battleData().set("team", {}));
  wait(3);
  EXPECT_FALSE(fighter.scene());

  begin();
  // The battle that is on has the id 7, so this verdict for 8 must not cost it a single frame.
  receive("onServerExitBattle", 8, Value::object({{"result", win}, {"exitConfig", ladderExit}}));
  EXPECT_EQ(framesIn(1), 30);
}

}  // namespace
}  // namespace zumel
