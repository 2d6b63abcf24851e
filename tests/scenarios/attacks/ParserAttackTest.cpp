// Damaged input for everything that parses. The sanitizers are the main judge of these tests.
#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "base/Amf3.h"
#include "base/StringUtil.h"
#include "battle/ai/bt/RootNode.h"
#include "battle/ai/dsl/DSLCal.h"
#include "battle/ai/dsl/DSLParser.h"
#include "rules/PlayerRecord.h"
#include "rules/Vocabulary.h"
#include "rules/script/ScriptEngine.h"
#include "scenarios/attacks/Mutator.h"
#include "server/standin/NewRecord.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using namespace std::literals;

// Each test gets a fresh fixture, so its random sequence starts anew and does not depend on which
// tests ran before. Inheriting from Mutator lets the bodies call mutateText and rounds directly;
// they count the inputs that got through in `accepted`.
struct Attack : testing::Test, test::Mutator {
  LogRedirect silence{[](std::string_view) {}};
  int accepted = 0;  // An attack that never gets past the first check proves nothing.

  // Runs after the body, even when an ASSERT has ended that early. It has to be an EXPECT, as the
  // ASSERT macros cannot be used in a destructor.
  ~Attack() override { EXPECT_GT(accepted, 0); }
};

TEST_F(Attack, Amf3DecodesNothingThatItCouldNotWriteAgain) {
  const std::vector samples{amf3::encode(server::newRecord()),
                            amf3::encode(Value::array({"a", 1.5, Value::array({"a", -1, true})})),
                            "\x09\x07\x01\x0a\x13\x03P\x03x\x04\x01\x0a\x01\x04\x02\x0a\x02"s};
  for (int round = rounds(20000); round > 0; --round) {
    const auto value = amf3::decode(mutateText(samples));
    if (!value) continue;
    ++accepted;
    // Byte arrays decode to texts that need not be UTF-8, and those do not come back.
    if (const auto again = amf3::decode(amf3::encode(*value))) {
      ASSERT_EQ(again->size(), value->size());
    }
  }
}

TEST_F(Attack, PatternsMatchWithinTheText) {
  const std::vector<std::string> samples{"^(%a+)[%s_-]*%1$", "%b()%f[%w]x-.?", "[^]a-z%d]+%.",
                                         "外%s*挂", "aaa (b(c)) aaa 12.x"};
  for (int round = rounds(5000); round > 0; --round) {
    const TextPattern pattern(mutateText(samples));
    const std::string text = mutateText(samples).substr(0, 200);
    if (const auto match = pattern.find(text)) {
      ++accepted;
      ASSERT_TRUE(match->begin <= match->end && match->end <= text.size());
    }
    // For an empty text this demands no pieces at all.
    ASSERT_LE(split(text, pattern).size(), text.size());
    // The worst case is an empty match at each position: "abc" becomes "*a*b*c*", 2 * 3 + 1 = 7
    // bytes.
    ASSERT_LE(pattern.replace(text, "*").size(), 2 * text.size() + 1);
  }
}

TEST_F(Attack, ScriptsRunToTheirEnd) {
  const Template& templates = test::sampleContent().templates;
  ScriptEngine engine;
  defineVocabulary(engine, templates);
  std::vector<std::string> samples;
  for (const char* table : {"Quest", "Dungeon", "Item", "Goal", "Record", "Menu", "Wybq"}) {
    for (const Row* row : templates.getTemplate(table)) {
      for (const auto& [column, text] : row->columns()) {
        if (text.ends_with(')')) samples.push_back(text);
      }
    }
  }

  const PlayerRecord player(server::newRecord().set("job", 1));
  for (int round = rounds(10000); round > 0; --round) {
    // Adds 1 when the script gives a boolean. Other results are no failure, as long as exec
    // returns.
    accepted += engine.exec(mutateText(samples), {player, "1"}).ret.isBool();
  }
}

TEST_F(Attack, ExpressionsGiveAValueOrAReason) {
  const std::vector<std::string> samples{"a(110) < b / 2 and not (c >= -1.5e3)",
                                         "((x + 1) * 2) ^ 3 % 4",
                                         "#'text' .. \"more\" ~= nil or t[1].u:v(...)"};
  for (int round = rounds(10000); round > 0; --round) {
    const battle::ParsedDSL parsed = battle::parseDSL(mutateText(samples));
    // Exactly one of the two: a tree with no failure text, or no tree and a reason.
    ASSERT_EQ(parsed.tree.has_value(), parsed.failure.empty());
    try {
      // A failed parse is evaluated too, as a null tree. DSLError is the one exception allowed;
      // another type would escape and fail the test.
      battle::DSLCal::evalValue(2.0, parsed.tree ? &*parsed.tree : nullptr);
      ++accepted;
    } catch (const battle::DSLError&) {
    }
  }
}

// Answers whatever a tree asks by chance.
struct FickleOwner final : battle::BTInputData {
  explicit FickleOwner(Random& generator) : random(generator) {}

  battle::EActionNodeStatus actionOpHandler(const battle::BTNode&) override {
    return static_cast<battle::EActionNodeStatus>(random.between(1, 5));
  }
  battle::Truth conditionOpHandler(const battle::BTNode&) override {
    return random.between(0, 1) ? battle::Truth::True : battle::Truth::False;
  }
  bool curActionAtom() const override { return random.between(0, 1); }
  int randomFunc() override { return random.between(1, 100); }

  // Shared with the fixture, so the answers and the mutations come from one sequence and a failing
  // run can be repeated.
  Random& random;
};

TEST_F(Attack, TreesAreRefusedOrRun) {
  std::vector<std::string> samples;
  for (const auto& file :
       std::filesystem::directory_iterator(defaultContentDir() / "res/AI/Battle")) {
    samples.push_back(readFile(file).value());
  }
  // Directory order is unspecified; without the sort the same seed could pick other files on
  // another machine.
  std::ranges::sort(samples);

  FickleOwner owner(random);
  for (int round = rounds(5000); round > 0; --round) {
    pugi::xml_document document;
    // pugixml keeps what it parsed before an error, so TreeFile also meets partial documents and,
    // when nothing was parsed, a null element. c_str ends the text at its first NUL.
    document.load_string(mutateText(samples).c_str());
    try {
      const battle::TreeFile file(document.document_element(), [](auto, auto) { return 0; });
      // Time is pushed on by 500 a step, which bounds the run even for a tree that never finishes:
      // from 0 that is 40 steps.
      for (battle::RootNode root(file, owner); root.curTime < 20000; root.curTime += 500)
        root.step();
      ++accepted;
    } catch (const battle::MalformedTree&) {
    }
  }
}

}  // namespace
}  // namespace zumel
