/*
 * Tests the behaviour tree's nodes apart from the battle, with leaves that merely record that they
 * were reached. An Owner reads a tree from XML, builds a RootNode on it and answers its handlers,
 * adding a letter to a trace for each leaf visited and "?" for each random draw. Tests set the
 * time, the answers and the running actions, step the root and compare the trace, in which "|"
 * parts the steps. The last tests cover the reading of parameters, the refusal of malformed trees
 * and the printed dump.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>
#include <set>

#include "TreeXml.h"
#include "battle/ai/bt/BTPrint.h"
#include "battle/ai/bt/RootNode.h"

namespace zumel::battle {
namespace {

using namespace xml;

// The XML document is gone once this returns, so the callback copies the element's name into a
// string of its own. An objType other than "Tag" gives an empty any, which stands for an object
// that could not be read.
TreeFile readTree(const std::string& source) {
  pugi::xml_document document;
  document.load_string(source.c_str());
  return {document.document_element(), [](std::string_view objType, pugi::xml_node element) {
            return objType == "Tag" ? std::any(std::string(element.name())) : std::any();
          }};
}

// An owner whose actions end at once and whose conditions pass, unless told otherwise.
struct Owner final : BTInputData {
  explicit Owner(const std::string& source) : file(readTree(source)) {}

  // The leaves that steps at these times reach, with "|" between the steps.
  std::string steps(std::initializer_list<double> times) {
    trace.clear();
    for (const double time : times) {
      root.curTime = time;
      root.step();
      trace += '|';
    }
    trace.pop_back();
    return trace;
  }
  // Steps without letting time pass, so a change in the trace comes from changed answers or from
  // the tree's own state.
  std::string step() { return steps({root.curTime}); }

  EActionNodeStatus actionOpHandler(const BTNode& node) override {
    return running.contains(visit(node)) ? EActionNodeStatus::Executing : EActionNodeStatus::Finish;
  }
  // A condition without an answer is entered as True when first asked. An answer set between steps
  // counts from the next visit.
  Truth conditionOpHandler(const BTNode& node) override {
    return answers.try_emplace(visit(node), Truth::True).first->second;
  }
  bool curActionAtom() const override { return atomic; }
  int randomFunc() override {
    trace += '?';
    return draw;
  }
  const std::string& visit(const BTNode& node) {
    trace += file.leaves[node.data().leaf].op;
    return file.leaves[node.data().leaf].op;
  }

  TreeFile file;
  RootNode root{file, *this};
  std::string trace;
  std::set<std::string> running;
  std::map<std::string, Truth> answers;
  bool atomic = true;
  int draw = 1;
};

// Lower case for actions and capitals for conditions, so that "Pa" reads as a condition passed and
// an action reached.
const auto a = action("a"), b = action("b"), c = action("c");
const auto P = condition("P"), Q = condition("Q");

std::string random(std::string_view weights, std::string_view children) {
  return inner("RanSelNode", text(weights), children);
}
std::string decorated(std::string_view kind, double setting, std::string_view child) {
  return inner(kind, number(setting), child);
}
std::string timeout(double start, double expiry, std::string_view child) {
  return inner("PriorTimeoutDecNode", number(start) + number(expiry), child);
}
std::string once(std::string_view child) { return decorated("TotalCountDecNode", 1, child); }

TEST(BehaviourTree, RunsItsLeavesInOrder) {
  // A condition leaves the step going and an action ends it, which is why the sequence of P, a, Q
  // and b takes two steps, "Pa" and "Qb". TotalCountDecNode counts whole runs of its child: a and
  // b together use up the 1. The last case has empty inner nodes, which are passed over, and a
  // random selector with no branch to choose from, which makes no draw.
  const std::pair<std::string, const char*> cases[] = {
      {selector(P + a + b), "Pa|Pa|Pa|Pa"},
      {sequence(P + a + Q + b), "Pa|Qb|Pa|Qb"},
      {selector(sequence(P + Q) + a), "PQa|PQa|PQa|PQa"},
      {sequence(decorated("CountDecNode", 3, a) + b), "a|a|a|b"},
      {selector(once(sequence(a + b)) + c), "a|b|c|c"},
      {selector(sequence("") + selector("") + random("", P)), "P|P|P|P"},
  };
  for (const auto& [source, trace] : cases) EXPECT_EQ(Owner(source).steps({1, 2, 3, 4}), trace);
}

TEST(BehaviourTree, SequenceWaitsAtTheConditionThatFailed) {
  Owner owner(sequence(P + Q + a));
  owner.answers["Q"] = Truth::False;
  // The second step starts at Q and does not ask P again. After that Nothing lets the sequence
  // through: of these answers, False alone holds it up.
  EXPECT_EQ(owner.steps({1, 2}), "PQ|Q");
  owner.answers["Q"] = Truth::Nothing;
  EXPECT_EQ(owner.step(), "Qa");
}

TEST(BehaviourTree, SelectorsDifferInWhatTheyTakeForTrue) {
  // A decorator hands its condition's value on, and can itself be chosen.
  const auto trace = [](const std::string& source, Truth answer) {
    Owner owner(source);
    owner.answers["P"] = answer;
    return owner.step();
  };
  // The linear selector passes over Nothing but settles for Other. The random one takes Other for
  // no candidate, so the draw falls on a; with True the draw of 1 picks the decorator itself, and
  // no action follows.
  EXPECT_EQ(trace(selector(once(P) + a), Truth::Nothing), "Pa");
  EXPECT_EQ(trace(selector(once(P) + a), Truth::Other), "P");
  EXPECT_EQ(trace(random("", once(P) + a), Truth::Other), "P?a");
  EXPECT_EQ(trace(random("", once(P) + a), Truth::True), "P?");
}

TEST(BehaviourTree, RandomSelectorDraws) {
  // Without weights two branches change over at 50, but with three the second begins at 25, not at
  // a third of the way. With weights 1 and 3 the first gets 1/4 of 100, and 25 still belongs to
  // it. The 9 in the next case stands against the condition P and is left out: a and b share
  // evenly, so 51 falls on b. A draw of 100 must land on the last branch, although 0.1 and 0.2
  // have no exact binary form.
  const std::tuple<std::string, int, const char*> cases[] = {
      {random("", a + b), 49, "?a"},         {random("", a + b), 50, "?b"},
      {random("", a + b + c), 24, "?a"},     {random("", a + b + c), 25, "?b"},
      {random("", a + b + c), 75, "?c"},     {random("1, 3", a + b), 25, "?a"},
      {random("1, 3", a + b), 26, "?b"},     {random("9,1,1", P + a + b), 51, "P?b"},
      {random("0.1,0.2", a + b), 100, "?b"},
  };
  for (const auto& [source, draw, trace] : cases) {
    Owner owner(source);
    owner.draw = draw;
    EXPECT_EQ(owner.step(), trace) << draw;
  }
}

TEST(BehaviourTree, OnlyAnActionThatIsNotAtomicCanBeInterrupted) {
  Owner owner(selector(sequence(P + a) + random("", sequence(b + c))));
  owner.answers["P"] = Truth::False;
  owner.running = {"c"};
  // The random selector keeps its choice while the sequence below it is under way, so the second
  // step shows no "?".
  EXPECT_EQ(owner.steps({1, 2}), "P?b|Pc");
  owner.answers["P"] = Truth::True;
  // P would pass now, but c is running and atomic, so P is not even asked.
  EXPECT_EQ(owner.step(), "c");

  owner.atomic = false;
  EXPECT_EQ(owner.step(), "Pa");
  owner.answers["P"] = Truth::False;
  EXPECT_EQ(owner.step(), "P?b") << "the abandoned branch starts over";
}

TEST(BehaviourTree, AnAtomProtectsTheActionsBelowIt) {
  Owner owner(selector(sequence(P + a) + sequence(b + c)));
  // The root's child 0 is the timeout queue and child 1 the selector, so this marks the sequence
  // of b and c, not a leaf. The mark outweighs the owner's answer that the action is not atomic.
  owner.root.subNodes()[1]->subNodes()[1]->atom = true;
  owner.atomic = false;
  owner.running = {"b"};
  owner.answers["P"] = Truth::False;
  EXPECT_EQ(owner.step(), "Pb");
  owner.answers["P"] = Truth::True;
  EXPECT_EQ(owner.step(), "b");
}

TEST(BehaviourTree, AnErrorMakesASequenceStartOver) {
  struct Failure : BTNode {
    using BTNode::BTNode;
    ERunningStatus exe() override { return ERunningStatus::ErrorTransition; }
  };
  // Swaps the second child for one that fails. The sequence runs a, fails in the next call and,
  // instead of trying the same child again, begins with a once more; hence "aa".
  struct FailsSecond : LinearSeqNode {
    explicit FailsSecond(Owner& owner) : LinearSeqNode(owner.file.top, owner.root) {
      subNodes_[1] = std::make_unique<Failure>(data().subNodes[1], *this);
    }
  };
  Owner owner(sequence(a + b + c));
  FailsSecond node(owner);
  node.exe();
  EXPECT_EQ(node.exe(), ERunningStatus::ErrorTransition);
  node.exe();
  EXPECT_EQ(owner.trace, "aa");
}

TEST(BehaviourTree, IntervalRunsFromStartToStartAndSkipsLaterConditions) {
  Owner owner(decorated("IntervalDecNode", 2, sequence(a + P + random("", c) + b)));
  // The setting is in seconds and the time in milliseconds. Counting starts at 100, and exactly
  // 2000 later is not yet enough: a runs at 2101, and the next round at 4102, not at 4101. In
  // between, P and the random selector take up a step each without being asked or drawing.
  EXPECT_EQ(owner.steps({100, 2100, 2101, 2200, 2300, 2400, 4101, 4102}), "||a|||b||a");
}

TEST(BehaviourTree, InterruptedIntervalStartsOverAtOnce) {
  Owner owner(selector(sequence(P + c) + decorated("IntervalDecNode", 2, sequence(a + b))));
  owner.answers["P"] = Truth::False;
  EXPECT_EQ(owner.steps({100, 2200}), "P|Pa");
  owner.answers["P"] = Truth::True;
  EXPECT_EQ(owner.step(), "Pc");
  owner.answers["P"] = Truth::False;
  // The time is still 2200. After the interruption the child starts over with a, neither waiting
  // two more seconds nor going on to b.
  EXPECT_EQ(owner.step(), "Pa");
}

TEST(BehaviourTree, TimeoutEntriesGoFirstWhileTheyAreDue) {
  Owner owner(
      selector(once(timeout(5, 10, sequence(P + a))) + once(timeout(9, 0, sequence(b + b))) + c));
  owner.answers["P"] = Truth::False;
  // The first two steps each put one entry in the queue and reach no leaf. From 5000 the first
  // entry is tried ahead of the tree, and as P fails, c still gets its turn. An expiry of 0 sets
  // no end: the second entry runs both its actions, at 9000 and 10'000.
  EXPECT_EQ(owner.steps({0, 0, 4999, 5000, 9000, 10'000, 10'001}), "||c|Pc|Pb|b|c");
  EXPECT_TRUE(owner.root.subNodes()[0]->subNodes().empty());
}

TEST(BehaviourTree, InterruptedTimeoutEntryIsDroppedWithItsAction) {
  Owner owner(selector(once(timeout(2, 0, P)) + once(timeout(1, 0, a)) + c));
  owner.atomic = false;
  owner.running = {"a"};
  // At 2000 the entry that was queued first comes due and displaces the running a. The entry of a
  // goes with it, so the step after this falls through to c.
  EXPECT_EQ(owner.steps({0, 0, 1000, 2000}), "||a|P");
  EXPECT_EQ(owner.root.curActionNode, nullptr);
  EXPECT_EQ(owner.step(), "c");
}

TEST(TreeFile, ReadsParameters) {
  // Taken by value, since the tree they come from dies at the end of this statement.
  const auto params =
      readTree(action("a", number(1.5) + text("") + "<p type='int'>x</p><p type='odd'>1</p>" +
                               "<p type='object' objType='Odd'/>" +
                               "<p type='object' objType='Tag'> <inside/> </p>"))
          .leaves[0]
          .params;
  std::vector<Value> values;
  for (const Param& param : params) values.push_back(param.value);
  // A number that cannot be read and an unknown type both leave an empty value. An object the
  // callback does not know keeps its objType as the value, while one that was read has its content
  // in objValue instead.
  EXPECT_EQ(values, (std::vector<Value>{1.5, "", {}, {}, "Odd", {}}));
  EXPECT_EQ(std::any_cast<std::string>(params.back().objValue), "inside");
}

TEST(TreeFile, RefusesMalformedTrees) {
  // Among them are a missing or unreadable setting, a decorator without a child, one number where
  // a timeout needs two, fewer weights than branches, and a leaf without an operation.
  for (const std::string& source :
       {inner("Odd", "", ""), inner("RootNode", "", ""), inner("CountDecNode", "", a),
        inner("CountDecNode", text("x"), a), decorated("IntervalDecNode", 1, ""),
        decorated("PriorTimeoutDecNode", 1, a), random("1", a + b), random("1,x", a + b),
        selector("words"), std::string("<n stype='ActionNode'><params/><op/></n>")}) {
    EXPECT_THROW(readTree(source), MalformedTree) << source;
  }
}

TEST(BTPrint, DumpsATree) {
  // The temporary Owner lives until the end of the full expression, so the tree is still there
  // while it is described and printed.
  EXPECT_EQ(BTPrint::print(BTPrint::describe(Owner(a).root)),
            "+kind [RootNode]\n"
            "+subNodes+1+kind [LinearSelNode]\n"
            "         | +name [TimeoutQueue]\n"
            "         +2+kind [ActionNode]\n"
            "           +name [RealRootNode]");
}

}  // namespace
}  // namespace zumel::battle
