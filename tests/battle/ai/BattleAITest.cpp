/*
 * Drives a BattleAI with small XML trees and compares the commands it gives with the expected
 * ones. A tree is written to a temporary folder, handed to a new mind by name and stepped with
 * exe(); the Puppet that the mind controls collects the commands, and step() takes them out again.
 * What the mind asks for, such as properties, enemies and random draws, comes from the Puppet's
 * fields, which a test sets beforehand. Those fields live on from tree to tree within a test, so
 * the order of cases matters wherever draws or properties are used up or changed.
 */
#include "battle/ai/BattleAI.h"

#include <gmock/gmock.h>

#include <deque>

#include "TreeXml.h"
#include "support/Fixtures.h"

namespace zumel::battle {
namespace {

using namespace xml;
using testing::ElementsAre;
using testing::IsEmpty;
using enum AIMove::Way;
using Command = std::variant<AIMove, AIAction>;

// Stands at x 500, facing left, and writes down what it is told to do.
struct Puppet final : AIObject {
  Id ID() const override { return "1"; }
  Place place() const override { return at; }
  Gait gait() const override { return {4, 8, 6, 100, 1.5}; }
  bool isDead() const override { return dead; }
  // An absent property reads as 0 and is not created by the reading, so a test can compare the
  // whole of props with what was written.
  double getProp(int id) const override { return props.contains(id) ? props.at(id) : 0; }
  void setProp(int id, double value) override { props[id] = value; }
  bool hasBuff(const Id& id) const override { return id == "7"; }
  // Type "2" uses up one draw, whose parity picks the skill: 1 gives "far", an even number "near".
  // Any other type returns null and leaves the draws alone. The array is static because the caller
  // gets a pointer into it.
  const Id* getSkillBySkillType(const Id& type) override {
    static const Id skills[] = {"near", "far"};
    return type == "2" ? &skills[random() % 2] : nullptr;
  }
  AIObjects getObjects(Relation relation) override {
    return relation == Relation::Enemy ? enemies : AIObjects();
  }
  // On an empty queue at(0) throws, so a draw that the test did not plan for cannot pass as an
  // ordinary number.
  int random() override {
    const int draw = draws.at(0);
    draws.pop_front();
    return draw;
  }
  void setTarget(AIObject& chosen) override { target = &chosen; }
  void addCommandDirect(const AIMove& move) override { commands.push_back(move); }
  void addCommandDirect(const AIAction& action) override { commands.push_back(action); }

  Place at{.x = 500, .dir = -1};
  bool dead = false;
  std::map<int, double> props;
  AIObjects enemies;
  std::deque<int> draws;
  AIObject* target = nullptr;
  std::vector<Command> commands;
};

std::string point(double x, double y = 0) {
  return fmt::format("<p type='object' objType='Coordinate'><c><x>{}</x><y>{}</y></c></p>", x, y);
}
// The arguments go into the XML unescaped: a condition or num may hold ">", but a "<" would be
// taken for markup.
std::string enemies(std::string_view condition = "", std::string_view num = "",
                    std::string_view region = "", std::string_view type = "creature") {
  return fmt::format(
      "<p type='object' objType='GameObjects'><g><type>{}</type><relation>enemy</relation>"
      "<region>{}</region><condition>{}</condition><num>{}</num></g></p>",
      type, region, condition, num);
}
std::string see(std::string_view objects) { return condition("checkGameObjects", objects); }
std::string attack(std::string_view skill, const std::string& target = text("Direct")) {
  return action("attack", text(skill) + target);
}

// Later members are built from earlier ones: manager from files and tables, a mind from self and
// manager. Members are built from top to bottom and destroyed in reverse, so keep this order.
class BattleAITest : public testing::Test {
 protected:
  // Adding at the end of a deque leaves its elements where they are. The returned reference and
  // the pointers in self.enemies therefore stay good when more enemies follow; a vector would
  // break them.
  Puppet& addEnemy(double x) {
    Puppet& enemy = others.emplace_back();
    enemy.at.x = x;
    self.enemies.push_back(&enemy);
    return enemy;
  }

  // The number of minds so far names the file, so trees within a test get 0.xml, 1.xml and so on,
  // and none overwrites another.
  BattleAI& grow(const std::string& source) {
    const std::string name = std::to_string(minds.size());
    folder.write("res/AI/Battle/" + name + ".xml", source);
    return minds.emplace_back(self, manager, name);
  }
  // The exchange empties the list, so a result holds the commands of this step alone.
  std::vector<Command> step(BattleAI& ai) {
    ai.exe();
    return std::exchange(self.commands, {});
  }
  std::vector<Command> decide(const std::string& source) { return step(grow(source)); }
  // The attack stands last in a sequence, so a command comes out just when the conditions before
  // it let the sequence through.
  bool passes(const std::string& conditions) {
    return !decide(sequence(conditions + attack("near"))).empty();
  }

  test::TempDir folder;
  FileLookup files{folder.path()};
  test::TestTables tables{
      {{"Skill", "id,minregion,maxregion\nnear,0,100\nfar,100,300"}, {"Other", "id"}}};
  AIManager manager{files, tables};
  Puppet self;
  std::deque<Puppet> others;
  std::deque<BattleAI> minds;
};

TEST_F(BattleAITest, WaitsForTheEndOfItsCommand) {
  BattleAI& ai = grow(sequence(attack("near") + attack("far")));
  ai.finishAction();  // Left over from before, so it ends nothing.
  EXPECT_THAT(step(ai), ElementsAre(Command(AIAction{"near"})));
  EXPECT_THAT(step(ai), IsEmpty());
  EXPECT_THAT(step(ai), IsEmpty());
  ai.finishAction();
  // The step after finishAction() merely ends "near"; "far" follows one step later.
  EXPECT_THAT(step(ai), IsEmpty());
  EXPECT_THAT(step(ai), ElementsAre(Command(AIAction{"far"})));
}

TEST_F(BattleAITest, SelectsByRegion) {
  // From 500, facing left, Front with distance 100 is centred on 400 and takes 50 to either side,
  // 350 to 450; Back mirrors this around 600. AroundAnd with range 0 takes whatever is at least
  // 100 away on either side, so 400 and 600 are in and 450 and 550 are out. A bare point has no
  // facing of its own: the front of 300 lies to the right, again around 400.
  const std::tuple<const char*, const char*, int, int, std::vector<double>> cases[] = {
      {"Self", "Front", 100, 50, {350, 400, 450}},
      {"Self", "Back", 100, 50, {550, 600, 650}},
      {"Self", "AroundAnd", 100, 0, {349, 350, 400, 600, 650}},
      {"Self", "AroundAnd", 0, 0, {}},
      {"Self", "AroundOr", 100, 50, {}},
      {"<c><x>300</x><y>0</y></c>", "Front", 100, 50, {350, 400, 450}},
  };
  Puppet& enemy = addEnemy(0);
  for (const auto& [centre, orient, distance, range, expected] : cases) {
    const auto region = fmt::format(
        "<r><target>{}</target><orient>{}</orient><orientDistance>{}</orientDistance>"
        "<range>{}</range></r>",
        centre, orient, distance, range);
    std::vector<double> inside;
    // These ascend because the vector comparison below depends on order.
    for (const double x : {349, 350, 400, 450, 500, 550, 600, 650}) {
      enemy.at.x = x;
      if (passes(see(enemies("", "", region)))) inside.push_back(x);
    }
    EXPECT_EQ(inside, expected) << region;
  }
}

TEST_F(BattleAITest, AnswersConditions) {
  addEnemy(600).props[110] = 900;
  addEnemy(700).props[110] = 100;
  self.props[110] = 4;
  // Used up in the order of the cases: 30 and 31 go to the two random conditions, on either side
  // of the limit, and 1 to hasSkillType with the text "2". The check for an empty queue at the end
  // shows that no case skipped its draw.
  self.draws = {30, 31, 1};
  const auto shared = [](std::string_view key, std::string_view check) {
    return condition("getShareData", text(key), check);
  };
  // The number 7 serves hasBuff as well as a text would, whereas hasSkillType wants a text and
  // fails on the number 2 without drawing. In an object filter getProp(110) reads the enemy's
  // value: 900 passes and 100 does not, hence n == 1, while the puppet's own 4 plays no part.
  const std::pair<std::string, bool> cases[] = {
      {condition("getProp", number(110), "v > 3"), true},
      {condition("hasBuff", number(7)), true},
      {condition("hasBuff", text("8")), false},
      {condition("random", "", "x <= 30"), true},
      {condition("random", "", "x <= 30"), false},
      {condition("hasSkillType", text("2")), true},
      {condition("hasSkillType", number(2)), false},
      {see(enemies("", "n >= 2")), true},
      {see(enemies("getProp(110) > 500 and hasBuff(7)", "n == 1")), true},
      {see(enemies("hasSkillType(2) or getTmpProp(1) > 0")), false},
      {see(enemies("nil")), true},
      {see(enemies("", "", "", "item")), false},
      {see(enemies()) + shared("coordinate", "v.x == 600") + shared("targets", "#v == 2"), true},
      {shared("mood", "v == nil"), true},
      {condition("setShareData", text("mood") + text("calm"), "v == 3") +
           shared("mood", "v == 'calm'"),
       true},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(passes(source), expected) << source;
  EXPECT_THAT(self.draws, IsEmpty());
}

TEST_F(BattleAITest, BlackboardHoldsWhatWasLastSeen) {
  addEnemy(560);
  // A selector, since the condition before the attack may fail and the attack must still be
  // reached; a sequence would stop there.
  const auto after = [&](const std::string& conditions, const char* target) {
    return decide(selector(conditions + attack("near", text(target))));
  };
  // One enemy is seen where two are wanted. The condition fails, yet what it saw is stored and can
  // be attacked.
  const auto tooFew = see(enemies("", "n >= 2"));
  EXPECT_THAT(after(tooFew, "PreTargets"), ElementsAre(Command(AIAction{"near", 1})));
  EXPECT_THAT(after(tooFew, "PreCoordinate"),
              ElementsAre(Command(
                  AIMove{.dir = 1, .position = Coordinate{560}, .action = AIAction{"near", 1}})));
  // A later look that finds nobody replaces the earlier find, so there is nothing left to attack.
  EXPECT_THAT(after(tooFew + see(enemies("false")), "PreTargets"), IsEmpty());
  EXPECT_THAT(after(condition("setShareData", text("targets") + point(9)), "PreTargets"),
              IsEmpty());
}

// Whether a move is worth making depends on the way and its number in gait(). A gap of 5 is too
// small to run, as 5 < 8, but enough to walk, as 5 >= 4; a gap of exactly 8 is run.
TEST_F(BattleAITest, MovesUnlessItIsThereAlready) {
  Puppet& enemy = addEnemy(608);
  const auto go = [&](const char* way, const std::string& to) {
    return decide(action("goto", text(way) + to));
  };
  EXPECT_THAT(go("run", point(505)), IsEmpty());
  EXPECT_THAT(go("run", point(492)),
              ElementsAre(Command(AIMove{AIMove::Way::Run, -1, 0, Coordinate{492}})));
  EXPECT_THAT(go("walk", point(505)), ElementsAre(Command(AIMove{Walk, 1, 0, Coordinate{505}})));
  // For flying to a point the height decides: 5 is below the 6 in gait() and gives no move,
  // although x is 500 away.
  EXPECT_THAT(go("fly", point(0, 5)), IsEmpty());
  EXPECT_THAT(go("fly", point(0, 6)), ElementsAre(Command(AIMove{Fly, -1, 0, Coordinate{0, 6}})));
  EXPECT_THAT(go("swim", point(900)), IsEmpty());
  EXPECT_THAT(go("fly", enemies()), ElementsAre(Command(AIMove{.dir = 1, .gameObj = &enemy})));
  // An enemy counts as reached from further off than a point. A gap of 107 lies under 100 + 8 and
  // needs no run.
  enemy.at.x = 607;
  EXPECT_THAT(go("run", enemies()), IsEmpty());
  // The point is within running tolerance already, so the attack comes bare, without a move around
  // it.
  EXPECT_THAT(decide(attack("near", point(505))), ElementsAre(Command(AIAction{"near", 0})));
}

TEST_F(BattleAITest, RunsIntoTheSpanOfItsSkill) {
  Puppet& enemy = addEnemy(0);
  const AIAction strike{"far", 1};
  const auto run = [&](int dir, int direx) {
    return AIMove{AIMove::Way::Run, dir, direx, {}, &enemy, strike};
  };
  // The span of "far", 100 to 300, is stretched by the 1.5 in gait() to 150 to 450, both ends
  // included. So 150 and 450 strike at once, while 100 is too near and 500 too far. Depth has its
  // own limit: 40 passes, 41 makes the puppet run though 200 lies within the span.
  const std::tuple<double, double, Command> cases[] = {
      {150, 0, strike},     {450, 40, strike},    {100, 0, run(-1, -1)},
      {500, 0, run(1, -1)}, {200, 41, run(1, 1)},
  };
  for (const auto& [distance, depth, command] : cases) {
    enemy.at = {.x = self.at.x + distance, .pz = depth};
    EXPECT_THAT(decide(attack("far", enemies())), ElementsAre(command)) << distance;
  }
}

TEST_F(BattleAITest, DrawsTheSkillAndThenOneOfTheLiving) {
  addEnemy(700);
  addEnemy(700).dead = true;
  Puppet& last = addEnemy(300);
  const auto byType = action("attackByType", text("2") + enemies());
  // The first draw picks "far", the second the target. The dead enemy is not among the candidates,
  // so 99 falls on the last of two living ones.
  self.draws = {1, 99};
  EXPECT_THAT(decide(byType), ElementsAre(Command(AIAction{"far", -1})));
  EXPECT_EQ(self.target, &last);

  self.enemies.clear();
  // One draw is enough here: the skill is drawn before the targets are looked at, and with no
  // target there is no second draw.
  self.draws = {1};
  EXPECT_THAT(decide(byType), IsEmpty());
  EXPECT_THAT(self.draws, IsEmpty());
}

TEST_F(BattleAITest, WritesNumbersAndNumberTextsToPropertiesAndReportsTheRest) {
  const test::LogCapture log;
  decide(selector(condition("setProp", number(301) + text("fast")) +
                  action("setProp", text("302") + number(1.5))));
  // decide() steps once, so the report on 304 shows that setProp does not end the step as an
  // attack does: the sequence goes on to its next action at once.
  decide(sequence(action("setProp", number(303) + text("-2.5")) +
                  action("setProp", number(304) + point(1, 2))));
  EXPECT_THAT(self.props, ElementsAre(testing::Pair(302, 1.5), testing::Pair(303, -2.5)));
  EXPECT_TRUE(log.contains("fast"));
  EXPECT_TRUE(log.contains("setProp 304"));
}

TEST_F(BattleAITest, ReportsBadDataAndCarriesOn) {
  // Gives the filter fly() below an object to be tried on; without one, the failure could come
  // from the empty list.
  addEnemy(550);
  const test::LogCapture log;
  for (const std::string& bad : {action("dance"), action("random"), attack("near", text("Moon")),
                                 action("goto", text("run") + text("Direct")), attack("unknown"),
                                 action("attackRandom", text("1,2") + enemies())}) {
    // The bad action costs one step without a command. The second step reaches the attack with no
    // finishAction() in between, as nothing was begun.
    BattleAI& ai = grow(sequence(bad + attack("near")));
    EXPECT_THAT(step(ai), IsEmpty()) << bad;
    EXPECT_EQ(step(ai).size(), 1u) << bad;
  }
  for (const std::string& bad : {condition("guess", "", "true"), condition("getTmpProp", "", "v >"),
                                 condition("getTmpProp", "", "v.x"), see(enemies("fly()"))}) {
    EXPECT_FALSE(passes(bad)) << bad;
  }
  // A decorator without its setting makes the whole tree unusable, so even the sound attack inside
  // is not carried out.
  EXPECT_THAT(decide(inner("CountDecNode", "", attack("near"))), IsEmpty());
  for (const char* line : {"dance", "Moon", "unknown", ".xml (CountDecNode lacks"}) {
    EXPECT_TRUE(log.contains(line)) << line;
  }
}

}  // namespace
}  // namespace zumel::battle
