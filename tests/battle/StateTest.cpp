/*
 * Follows figures through their states, frame by frame: running, the three phases of a skill,
 * jumping, guarding, staggering, being launched and dying. Commands come from the pad, from the
 * command queue, straight from doCommand() or from an AI tree, and the tests count the frames
 * until a state is reached or write down what is drawn. Stats, trees and foes have to be set
 * before begin(), which builds the battle from them. Distances and times follow from steps of 10
 * and frames of 33 milliseconds.
 */
#include "battle/Arena.h"
#include "battle/ai/TreeXml.h"
#include "battle/field/StateManager.h"

namespace zumel::battle {
namespace {

using testing::ElementsAre;
using enum BattleStateConfig;

class States : public Arena {
 protected:
  // Holds the pad in each frame of the wait and returns how many frames it took.
  int framesUntil(const BattleObj& obj, BattleStateConfig state, const PadState& pad = {}) {
    return runUntil([&] { return obj.state() == state; }, pad);
  }

  // For each frame of the hero's skill, the phase (b, A or a) and the frame that is drawn.
  std::string timeline(const Id& skill) {
    use(hero(), skill);
    std::string line;
    // Frame 0 belongs to use() and is not written, so lines start at frame 1. The limit on the
    // length ends the loop for a hero who does not come back to standing.
    for (run(1); hero().state() != STAND && line.size() < 100; run(1)) {
      line += hero().state() == BEFORE_ATTACK ? 'b' : hero().state() == ATTACK ? 'A' : 'a';
      line += std::to_string(hero().view.pose().frame);
    }
    return line;
  }
};

TEST_F(States, ThePadRunsAndStopsTheHero) {
  begin("Buff root beforeMove=noMove\nBattleScript noMove func=disableMove");
  framesUntil(hero(), BattleStateConfig::RUN, {.dir = -1});
  // Five frames of 33 milliseconds pass before the hero runs. From then on he covers 10 in each,
  // so three more bring him from 500 to 470.
  EXPECT_EQ(field->tick(), 165);
  run(3, {.dir = -1});
  EXPECT_EQ(hero().x(), 470);
  EXPECT_EQ(hero().view.pose().dir, -1);

  give(hero(), "root");
  run(3, {.dir = -1});
  EXPECT_EQ(hero().x(), 470);
  framesUntil(hero(), STAND);
}

TEST_F(States, PhasesFollowTheAnimation) {
  // The columns of a case stay for the next, which is why beforeType=0 undoes the one before. With
  // type 1 the first two phases repeat their frames until the time is up, as in A2 to A5 and A2 to
  // A4 for 7 frames, or break off early, as in A2A3 for 2. The closing phase holds its last frame
  // instead.
  const std::pair<const char*, const char*> cases[] = {
      {"", "b1A2A3A4A5a6a7a8"},
      {"beforeType=1 beforeTime=5", "b1b0b1b0A2A3A4A5a6a7a8"},
      {"beforeType=0 actionType=1 actionTime=7", "b1A2A3A4A5A2A3A4a6a7a8"},
      {"actionTime=2 afterType=1 afterTime=5", "b1A2A3a6a7a8a8a8"},
  };
  // Out of reach, so that no hit disturbs the count of frames.
  foes[0].set("posx", 1500);
  for (const auto& [columns, expected] : cases) {
    begin(std::string("Skill slash ") + columns);
    EXPECT_EQ(timeline("slash"), expected) << columns;
  }
}

TEST_F(States, HitStopHoldsPhaseAndAnimation) {
  begin("SubSkill slash hitstop=3");
  // The blow lands in frame 2, which is then held for 3 more frames, and the rest of the skill
  // follows undiminished.
  EXPECT_EQ(timeline("slash"), "b1A2A2A2A2A3A4A5a6a7a8");
}

TEST_F(States, ScriptsRunAtTheirMoments) {
  begin(R"(
    BattleScript tick func=changeProp var1=120 var2=1
    Skill slash beforeFunction=tick actionFunction=tick afterFunction=tick endFunction=tick|0|tick
    Skill slash useFrameScript=1 frame1=5 script1=tick frame2=6 script2=tick)");
  use(hero(), "slash");
  std::vector<double> counts;
  // Counted before each frame runs, so the first 1 comes from use() itself. The step from 4 to 6
  // at the end is the endFunction list, whose two ticks run in the same frame.
  for (int frame = 0; frame < 10; ++frame, run(1)) counts.push_back(hero().getProp(120));
  EXPECT_THAT(counts, ElementsAre(1, 1, 1, 2, 2, 3, 4, 4, 4, 6));
}

TEST_F(States, AHeldButtonWalksThroughTheCombo) {
  begin(R"(
    Skill slash base=slash next=second
    Skill second res=walk before=1 after=4 base=slash next=third
    Skill third res=run before=1 after=4 base=slash)");
  std::vector<std::string> acts{"stand"};
  for (int frame = 0; frame < 32; ++frame) {
    run(1, {.tapSkill = "slash"});
    // Notes an animation just when it changes. The list starts with an entry, so back() has
    // something to look at.
    if (hero().view.act() != acts.back()) acts.push_back(hero().view.act());
  }
  EXPECT_THAT(acts, ElementsAre("stand", "attack", "walk", "run", "stand", "attack"));
}

TEST_F(States, AComboStepThatIsRefusedLeavesTheCommandWithItsOwnSkill) {
  begin(R"(
    Skill slash before=1 after=6 base=slash next=second
    Skill second base=slash air=1
    Skill kick base=slash)");
  use(hero(), "slash");
  framesUntil(hero(), AFTER_ATTACK);
  const CommandPtr kick = Command::action(design().skill("kick"));
  hero().commands.addCommand(field->tick(), kick);
  // The test's own pointer is the last one left, so the queue has let go of the command and it has
  // been dealt with.
  runUntil([&] { return kick.use_count() == 1; });
  EXPECT_EQ(hero().state(), AFTER_ATTACK) << "the family's next step works only on the ground";
  // Trying the combo puts the next step in place of the command's skill. After a refusal the
  // command must carry its own skill again.
  EXPECT_EQ(kick->skill, design().skill("kick"));
}

TEST_F(States, AJumpRisesFallsAndAllowsOneMore) {
  stats.set(prop::airJumps, 1);
  begin();
  const auto jump = [&] {
    hero().commands.addCommand(field->tick(), Command::make(CommandConfig::JUMP, 1));
    run(4);
    return hero().getProp(prop::ep);
  };
  hero().doCommand(Command::make(CommandConfig::JUMP, 1));
  run(2);
  // The rise starts at 22 and loses 1.3 in each frame.
  EXPECT_DOUBLE_EQ(hero().groundHeight(), 22 + 20.7);
  EXPECT_EQ(hero().x(), 520);
  EXPECT_EQ(jump(), 80);
  // Each jump costs 10. The one from the ground and the one allowed in the air bring 100 down to
  // 80, and the third is refused without payment.
  EXPECT_EQ(jump(), 80);
  framesUntil(hero(), STAND);
  EXPECT_EQ(hero().y, 500);
}

TEST_F(States, AGuardLastsUntilTheNextStand) {
  begin();
  hero().doCommand(Command::make(CommandConfig::DEFEND));
  EXPECT_TRUE(hero().hasBuff("4"));
  EXPECT_EQ(hero().getProp(prop::ep), 90);
  framesUntil(hero(), STAND);
  EXPECT_FALSE(hero().hasBuff("4"));
}

TEST_F(States, TheAIsMovesEndAtTheirAim) {
  using enum AIMove::Way;
  // A move ends before the step that would pass its aim: running from 580 in steps of 10 stops at
  // 700, as 710 lies beyond 705. Flying up stops at 50 of the 52 and stays in the air.
  const std::tuple<AIMove, double, double> cases[] = {
      {{Run, 1, 0, Coordinate{705, 0}}, 700, 500},
      {{Walk, 1, 0, Coordinate{601, 0}}, 600, 500},
      {{Fly, -1, 0, Coordinate{0, 52}}, 580, 450},
  };
  for (const auto& [move, x, y] : cases) {
    begin();
    run(1);
    foe().addCommandDirect(move);
    foe().process();
    run(60);
    EXPECT_EQ(foe().x(), x);
    EXPECT_EQ(foe().y, y);
    EXPECT_EQ(foe().state(), move.way == Fly ? FLYING : STAND);
  }
}

TEST_F(States, TheAIClosesInAlongBothAxesAndStrikes) {
  setTree(xml::selector(attackWith("slash")));
  foes[0].set("posx", 650);
  begin();
  hero().setPz(100);
  EXPECT_EQ(framesUntil(foe(), BattleStateConfig::RUN), 30);
  framesUntil(foe(), BEFORE_ATTACK);
  EXPECT_EQ(foe().x(), 590);
  // The foe comes just near enough in the lane: 100 - 61.8 = 38.2 is within the 40 that a blow
  // reaches.
  EXPECT_NEAR(foe().pz(), 61.8, 1e-9);
  framesUntil(foe(), STAND);
  EXPECT_EQ(hp(hero()), 900);
}

TEST_F(States, AStaggerBreaksASkillOffAndPushesBack) {
  begin(R"(
    SubSkill slash hit=100 vx1=-3 ax1=1
    Skill slow res=attack before=8 after=1)");
  // Turned away from the hero, so that the blow has to turn it round.
  foe().face(1);
  use(foe(), "slow");
  use(hero(), "slash");
  framesUntil(foe(), OUT_OF_CONTROL);
  std::string poses;
  for (; foe().state() == OUT_OF_CONTROL; run(1)) poses += foe().view.act() + " ";
  EXPECT_EQ(poses, "stand stand behit behit behit behit ");
  EXPECT_EQ(foe().dir(), -1);
  // Pushed away from the attacker by 3, 2 and 1, as ax1 slows the push by 1 in each frame, so 580
  // becomes 586.
  EXPECT_EQ(foe().x(), 586);
  EXPECT_FALSE(foe().lastCommand);
}

TEST_F(States, TheLaunchedLieDownGetUpAndStrikeBack) {
  stats.set(prop::guardTime, 2).set(prop::maxFallSpeed, 4);
  begin(R"(
    SubSkill slash fly=100 vy=-10
    Creature 1 StandSkill=wave
    Skill wave res=run before=1 after=1)");
  const auto attackable = [&] { return foe().states().helper.attackable(); };
  EXPECT_EQ(runUntil(attackable), 3) << "the battle's start counts as getting up";
  use(hero(), "slash");
  framesUntil(foe(), OUT_OF_CONTROL);
  EXPECT_EQ(foe().view.act(), "befly");
  runUntil([&] { return foe().hasBuff("5"); });
  // The fall has reached its greatest speed, which the stats above limit to 4.
  EXPECT_EQ(foe().getProp(prop::flyYSpeed), 4);
  EXPECT_EQ(runUntil(std::not_fn(attackable)), 6);
  runUntil([&] { return !foe().hasBuff("5"); });
  // No command is given here: the strike is the StandSkill of the creature's row, which starts by
  // itself on getting up.
  EXPECT_EQ(framesUntil(foe(), BEFORE_ATTACK), 2);
  EXPECT_EQ(runUntil(attackable), 1);
}

TEST_F(States, AnAttackerKilledByItsOwnLastHitStaysDown) {
  addFoe(1500);
  begin(R"(
    SubSkill slash low=5
    Buff ward owner=1 addScript=half hurtScript=share
    BattleScript half func=setShareRate var1=0.5
    BattleScript share func=sharehp)");
  // The foe is the caster, so it bears a share of what the hero suffers, including its own blow.
  // Half of 100 would be 50, but it has 10 left and dies of them, and the hero takes the other 90.
  give(hero(), "ward", &foe());
  foe().setProp(prop::hp, 10);
  perform(foe(), "slash");
  // The skill ends in the same moments, and its end must not set the dead attacker back on its
  // feet.
  EXPECT_EQ(foe().state(), OUT_OF_CONTROL);
  run(100);
  EXPECT_THAT(events, ElementsAre("hit 1 90", "removed 2"));
}

}  // namespace
}  // namespace zumel::battle
