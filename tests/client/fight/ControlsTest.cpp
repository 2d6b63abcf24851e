/*
 * Puts a skill pad and a control circle on a stage, sends them touches and keys, and checks what
 * the circle reports: a direction of -1, 0 or 1, and the skill asked for. tapSkill tells what is
 * held at this moment, while takeSkill also yields a press that ended before it was called, and
 * uses it up. In both, "" means a button without a skill and nullopt means no button at all. Tests
 * that need other skills take the fixture's pair off the stage and add their own.
 */
#include "client/fight/ControlCircle.h"
#include "client/fight/SkillButton.h"
#include "client/fight/SkillPad.h"
#include "engine/Engine.h"
#include "harness/Driver.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using enum Touch::Phase;

// The members are built in the order they are declared, so the pad must stand before the stick,
// which is constructed from it.
class Controls : public testing::Test, public test::Driver {
 protected:
  // Stage points. The pad itself is placed at attack, first is the button of "1101", and empty is
  // the third active slot, whose skill is "".
  static constexpr Point attack{880, 80}, first{740, 65}, empty{895, 220};

  Point knob() const { return findImage("res/others/padButton.png")->position(); }
  const Node& firstIcon() const { return *pad.slots()[1].button->children().back(); }

  // The skills in order: the attack, three active ones, the ultimate and the forward skill.
  SkillPad& pad = stage()
                      .add<SkillPad>(test::sampleContent().templates,
                                     SkillPad::Skills{"1001", {"1101", "1102", ""}, "1201", "1010"})
                      .at(attack);
  ControlCircle& stick = stage().add<ControlCircle>(pad);
};

TEST_F(Controls, TheKnobFollowsAFingerWithinItsReachAndThenReturns) {
  touch(Began, {133, 125});
  EXPECT_EQ(stick.getDir(), 0);
  // The finger is at x 250 but the knob stops at 190. Further out and 75 higher it stays on the
  // same spot, so its y does not follow the finger there.
  touch(Moved, {250, 125});
  EXPECT_EQ(knob(), Point(190, 125));
  touch(Moved, {400, 200});
  EXPECT_EQ(knob(), Point(190, 125));

  touch(Ended, {400, 200});
  // Lifting the finger does not stop the walk at once: the direction is still 1 after 0.05 s and
  // is 0 after 0.1 s.
  wait(0.05);
  EXPECT_EQ(stick.getDir(), 1);
  wait(0.05);
  EXPECT_EQ(stick.getDir(), 0);

  // A touch beside the middle gives a direction without any move.
  touch(Began, {90, 125});
  EXPECT_EQ(stick.getDir(), -1);
}

TEST_F(Controls, EachButtonHoldsItsSkill) {
  const std::pair<Point, std::optional<Id>> cases[] = {
      {attack, "1001"},     {first, "1101"},     {{780, 180}, "1102"},      {empty, ""},
      {{895, 350}, "1201"}, {{65, 270}, "1010"}, {{480, 320}, std::nullopt}};
  for (const auto& [point, skill] : cases) {
    touch(Began, point);
    EXPECT_EQ(stick.tapSkill(), skill) << point.x << ' ' << point.y;
    // The finger must lift before the next point, because a held skill does not give way to
    // another skill's button.
    touch(Ended, point);
  }
}

// Keys drive the same stick and pad: the newest button key wins, and a key holds as long as it is
// down.
TEST_F(Controls, KeysPushTheStickAndHoldTheButtons) {
  const auto key = [&](Scancode code, bool down) { engine().keyChanged(code, down); };
  key(Scancode::D, true);
  EXPECT_EQ(stick.getDir(), 1);
  // D and Left count as opposite directions, though one is a letter and the other an arrow, and
  // together they cancel out.
  key(Scancode::Left, true);
  EXPECT_EQ(stick.getDir(), 0) << "both ways at once";
  key(Scancode::D, false);
  EXPECT_EQ(stick.getDir(), -1);
  key(Scancode::Left, false);
  // No wait is needed here: with keys the knob is back as soon as the last one is up, unlike after
  // a finger.
  EXPECT_EQ(knob(), ControlCircle::center);

  key(Scancode::J, true);
  EXPECT_EQ(stick.tapSkill(), "1001");
  key(Scancode::K, true);
  EXPECT_EQ(stick.tapSkill(), "1101");
  key(Scancode::K, false);
  EXPECT_EQ(stick.tapSkill(), "1001") << "the attack is still held";
  // Nothing is held after this, so tapSkill is empty, but the press has not been taken yet. K went
  // down after J, yet J's skill is reported, as J was the last button held.
  key(Scancode::J, false);
  EXPECT_EQ(stick.tapSkill(), std::nullopt);
  EXPECT_EQ(stick.takeSkill(), "1001") << "pressed since the last frame";

  for (const auto& [code, skill] : {std::pair{Scancode::U, "1201"}, {Scancode::Space, "1010"}}) {
    key(code, true);
    key(code, false);
    EXPECT_EQ(stick.takeSkill(), skill) << "a tap between two frames";
  }

  key(Scancode::W, true);
  key(Scancode::J, true);
  // Disabling ends a hold that is under way, and the press that follows has no effect either.
  stick.disable();
  EXPECT_EQ(stick.tapSkill(), std::nullopt);
  key(Scancode::J, true);
  EXPECT_EQ(stick.tapSkill(), std::nullopt) << "the fight is over";
}

// A new character's pad: only the attack and the forward skill, and no ultimate. A slot without a
// skill still has its button, which holds "" for the field to refuse; the ultimate has none.
TEST_F(Controls, AButtonWithoutASkillHoldsAnEmptyIdByKeyOrByTouch) {
  // From here on the test uses its own pad and circle, so that one pair alone answers the keys and
  // touches.
  pad.removeFromParent();
  stick.removeFromParent();
  SkillPad& newcomers =
      stage()
          .add<SkillPad>(test::sampleContent().templates, SkillPad::Skills{"1001", {}, "", "1010"})
          .at(attack);
  ControlCircle& circle = stage().add<ControlCircle>(newcomers);
  const auto key = [&](Scancode code, bool down) { engine().keyChanged(code, down); };

  // An optional that holds "" is not equal to nullopt, so the table tells the three empty active
  // slots from the missing ultimate.
  const std::pair<Scancode, std::optional<Id>> keys[] = {
      {Scancode::K, ""}, {Scancode::L, ""}, {Scancode::I, ""}, {Scancode::U, std::nullopt}};
  for (const auto& [code, held] : keys) {
    key(code, true);
    EXPECT_EQ(circle.tapSkill(), held) << static_cast<int>(code);
    key(code, false);
    // tapSkill above did not use up the press, so it is still there after the key is up. The first
    // take consumes it and the second finds nothing.
    EXPECT_EQ(circle.takeSkill(), held) << "a press shorter than a frame counts";
    EXPECT_EQ(circle.takeSkill(), std::nullopt);
  }
  key(Scancode::J, true);
  key(Scancode::L, true);
  EXPECT_EQ(circle.tapSkill(), "") << "the newest key wins, an empty one too";
  key(Scancode::L, false);
  EXPECT_EQ(circle.tapSkill(), "1001");
  key(Scancode::J, false);
  // Discards the press of J, which would otherwise be reported in the touch cases below.
  circle.takeSkill();

  const std::pair<Point, std::optional<Id>> touches[] = {
      {first, ""}, {empty, ""}, {{895, 350}, std::nullopt}};
  for (const auto& [point, held] : touches) {
    touch(Began, point);
    EXPECT_EQ(circle.takeSkill(), held) << point.x << ' ' << point.y;
    touch(Ended, point);
  }
}

// Its empty active slots hold "", but where a job has no forward skill there is nothing to hold.
TEST_F(Controls, AJobWithoutAForwardSkillHoldsNothingInItsPlace) {
  pad.removeFromParent();
  stick.removeFromParent();
  SkillPad& forwardless =
      stage()
          .add<SkillPad>(test::sampleContent().templates, SkillPad::Skills{"1001", {}, "", ""})
          .at(attack);
  ControlCircle& circle = stage().add<ControlCircle>(forwardless);
  // A place without a button has no slot at all, so callers must check for null.
  EXPECT_EQ(forwardless.slot(SkillPad::Place::Forward), nullptr);

  // Where the forward button stands on a pad that has one.
  touch(Began, {65, 270});
  EXPECT_EQ(circle.takeSkill(), std::nullopt);
  touch(Ended, {65, 270});
  engine().keyChanged(Scancode::Space, true);
  EXPECT_EQ(circle.takeSkill(), std::nullopt);
  engine().keyChanged(Scancode::Space, false);
  touch(Began, first);
  EXPECT_EQ(circle.takeSkill(), "");
}

TEST_F(Controls, EveryJobStrikesWithTheSameAttackButton) {
  pad.removeFromParent();
  stage()
      .add<SkillPad>(test::sampleContent().templates,
                     SkillPad::Skills{"3001", {"3101", "", ""}, "", "3010"})
      .at(attack);
  // The attack here is "3001" and not "1001", but the picture is the same.
  EXPECT_TRUE(findImage("res/others/attackUp.png"));
  saveGallery("SkillPad-witch");
}

TEST_F(Controls, AHeldSkillYieldsOnlyToTheAttackOrToAnyLiftedFinger) {
  // Finger 1 keeps "1101" although it slides over the button of "1102", and finger 2 on the stick
  // changes nothing. Once finger 2 slides onto the attack, that takes over. Lifting finger 2
  // clears the skill even though finger 1 is still down.
  touch(Began, first, 1);
  touch(Moved, {780, 180}, 1);
  touch(Began, {170, 125}, 2);
  EXPECT_EQ(stick.tapSkill(), "1101");
  touch(Moved, attack, 2);
  EXPECT_EQ(stick.tapSkill(), "1001");
  touch(Ended, attack, 2);
  EXPECT_EQ(stick.tapSkill(), std::nullopt);

  stick.disable();
  touch(Moved, attack, 1);
  EXPECT_EQ(stick.tapSkill(), std::nullopt);
}

TEST_F(Controls, AClickBetweenTwoFramesCountsForOneAndAHoldForNoMoreThanItLasts) {
  touch(Began, first);
  touch(Ended, first);
  EXPECT_EQ(stick.takeSkill(), "1101");
  EXPECT_EQ(stick.takeSkill(), std::nullopt);

  touch(Began, attack);
  // A hold is not used up by taking it: it yields the skill for as long as the finger is down.
  EXPECT_EQ(stick.takeSkill(), "1001");
  EXPECT_EQ(stick.takeSkill(), "1001");
  // A small move on the same button must not count as a new press, or the take after the lift
  // would still return the attack.
  touch(Moved, attack + Point(1, 0));
  touch(Ended, attack);
  EXPECT_EQ(stick.takeSkill(), std::nullopt);
}

TEST_F(Controls, ASkillIsGreyWithoutItsEnergyAndSweepsOnlyWhileTheBattleRuns) {
  // The skill's cost lies above 15 and at most at 20.
  pad.showEnergy(15);
  EXPECT_TRUE(firstIcon().gray());
  pad.showEnergy(20);
  EXPECT_FALSE(firstIcon().gray());

  const SkillButton& button = *pad.slots()[1].button;
  // The sweep lasts 0.99 s and the 2 s of pause do not count: 0.5 + 0.45 = 0.95 s is still
  // sweeping, and 1.05 s is past the end.
  pad.execSkill("1101", 0.99);
  wait(0.5);
  pad.setSweepsPaused(true);
  wait(2);
  pad.setSweepsPaused(false);
  wait(0.45);
  EXPECT_TRUE(button.sweeping());
  wait(0.1);
  EXPECT_FALSE(button.sweeping());
  // Just after the sweep has ended the icon is enlarged.
  EXPECT_GT(firstIcon().scaleX(), 1.3);
}

}  // namespace
}  // namespace zumel
