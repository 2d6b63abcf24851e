/*
 * Checks how far a battle path moves its figure in every animation frame. start() begins a battle
 * holding one path row and builds the path for its hero, and moves() then steps the hero's
 * animation and the path together and writes the displacements down as text. start() has to come
 * first, because moves() uses the path it leaves behind. The last two tests hand the path to a
 * skill instead and let the battle itself drive it.
 */
#include "battle/field/Path.h"

#include "battle/Arena.h"

namespace zumel::battle {
namespace {

class Paths : public Arena {
 protected:
  void start(const std::string& cls, const std::vector<double>& vars,
             const std::string& more = "") {
    std::string row = "BattlePath tried cls=" + cls + " " + more;
    // Columns count from 1, so {20, -5} becomes " var1=20 var2=-5".
    for (size_t i = 0; i < vars.size(); ++i) row += fmt::format(" var{}={}", i + 1, vars[i]);
    begin(row);
    path = PathFactory::getPath(*design().path("tried"), hero());
  }

  // The moves "x,y" of the steps from `first` on, the animation advancing with each.
  std::string moves(int first, int count) {
    std::string text;
    // The steps before `first` are played too, since a path may build on its earlier frames. Their
    // moves are just not written down.
    for (int step = 0; step < first + count; ++step) {
      const double x = hero().x(), y = hero().y;
      hero().view.gotoAndPlay(step);
      path->enterFrame();
      if (step >= first) text += fmt::format(" {:.4g},{:.4g}", hero().x() - x, hero().y - y);
    }
    // Drops the leading space. At least one step must have been written, as substr(1) throws on an
    // empty string.
    return text.substr(1);
  }

  std::shared_ptr<Path> path;
};

TEST_F(Paths, EachClassMovesInItsOwnWay) {
  struct Case {
    std::string cls;
    std::vector<double> vars;
    int first;
    std::string moves;
  };
  const Case cases[] = {
      {"Line", {10}, 0, "10,0 10,0"},
      {"Assault", {20, -5}, 4, "0,0 20,0"},
      {"Assault", {20, -5}, 21, "20,0 40,0 30,0 20,0 10,0 0,0 0,0"},
      {"Toss", {5, 1, -10, 60}, 0, "5,-10 6,50 7,60 8,0"},
      {"DropPath", {5, 1, -10, 60}, 0, "5,-10 6,50 7,60 0,0"},
      {"Gpath", {}, 0, "0,0 0,1.3 0,2.6"},
      {"Jump", {}, 0, "0,1.3 0,2.6"},
      {"Wave", {}, 11, "0,14.2 0,0"},
      {"Wave2", {}, 0, "0,1.3"},
      {"Rush", {}, 4, "0,0 40,0 39.5,0 39,0 38.5,0 38,0 37.5,0 37,0 236.5,0 -20,0 -20,0"},
      {"Aim", {}, 0, "-30,-20 -28,-19.54"},
      {"Huya", {}, 0, "20,-10 19,-20 18,-29 17,-36 16,-40 16,2 16,4 16,6 16,8 16,9 16,10"},
      {"LieKong", {}, 3, "10,-36 9,-40 8,-40 7,-35 7,-4 7,-2 7,-1 7,0 7,1"},
      {"Matrix", {}, 8, "15,-10 -15,0"},
      {"Matrix", {}, 16, "-15,0 15,10"},
      {"Matrix", {}, 25, "15,10 15,0 15,0 15,0 15,0 15,0 -15,0"},
      {"Matrix", {}, 40, "-15,0 0,0"},
      {"lianya", {30, 10, 5}, 4, "30,0 0,0 0,0 0,0 0,0 10,0 10,0 10,0 10,0 0,0 5,0"},
      {"Phenix", {10, 0, -20, 2, 5, 8, 15, -1, 0, 3}, 4, "10,-12 10,-10 0,0 0,0 15,0 14,3 13,6"},
      {"Three",
       {2, 12, 0, -8, 2, 6, 6, 0, 0, 0, 9, 20, -2, 4, 2},
       1,
       "0,0 12,-8 12,-6 12,-4 12,-2 6,0 6,0 6,0 20,4 18,6"},
  };
  heroRecord.set("posx", 1000).set("posy", 400);
  for (const Case& each : cases) {
    start(each.cls, each.vars);
    // Moves are separated by single spaces, so "10,0 10,0" has one space and asks for two steps.
    const int count = 1 + static_cast<int>(std::ranges::count(each.moves, ' '));
    EXPECT_EQ(moves(each.first, count), each.moves) << each.cls;
  }
}

TEST_F(Paths, StandStillOutsideOfTheirWindow) {
  start("Toss", {5, 1, 0, 0}, "checkStart=1 startFrame=2 checkEnd=1 endFrame=3");
  // Both ends of the window belong to it: frames 2 and 3 move, while 0, 1 and 4 stand still. The
  // speed starts from var1 when the window opens, giving 5 and then 6.
  EXPECT_EQ(moves(0, 5), "0,0 0,0 5,0 6,0 0,0");
}

TEST_F(Paths, AimRemovesItsProjectileAtTheTarget) {
  begin(R"(
    BattlePath line cls=Aim
    Skill arrow endFunction=0 span1=0
    BattleScript shoot func=shootOneScript var3=arrow
    Skill slash beforeFunction=shoot span1=0)");
  use(hero(), "slash");
  const BattleObj& arrow = object(2);
  runUntil([&] { return !events.empty(); });
  EXPECT_NEAR(arrow.x(), 1500, 40);
}

TEST_F(Paths, ADropRunsTheGroundScriptsOnce) {
  begin(R"(
    BattlePath line cls=DropPath var3=-10 var4=10
    BattleScript tick func=changeProp var1=120 var2=1
    Skill slash path=line groundScript=tick|tick)");
  perform(hero(), "slash");
  // The list names the script twice and each run adds 1, so one landing makes 2. Running the list
  // again in a later frame would make 4.
  EXPECT_EQ(hero().getProp(120), 2);
}

}  // namespace
}  // namespace zumel::battle
