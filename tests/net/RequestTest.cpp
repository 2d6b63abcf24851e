#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Id.h"
#include "net/Request.h"

namespace zumel {
namespace {

using Equip = Request<int>::Signature;
using Sell = Request<std::string, int>::Signature;
using Find = Request<Id, std::optional<int>, Value>::Signature;

// What a sender may pass: right kinds in number, a trailing optional left out, a Value as anything.
static_assert(Equip::accepts<int>() && Equip::accepts<double>() && Equip::accepts<Value>());
static_assert(Equip::accepts<std::string>(), "a slot's key is sent as text");
static_assert(!Equip::accepts<>() && !Equip::accepts<int, int>() && !Equip::accepts<bool>());
static_assert(!Equip::accepts<Value::List>() && !Equip::accepts<Value::Map>());
static_assert(Sell::accepts<const char*, int>() && Sell::accepts<std::string_view, size_t>());
static_assert(!Sell::accepts<Value::List, int>() && !Sell::accepts<std::string>());
static_assert(Find::accepts<Id>() && Find::accepts<Id, std::nullopt_t>() &&
              Find::accepts<Id, int>());
static_assert(!Find::accepts<Id, Value::Map>());

// What a receiver may take: the first of the declared types, exactly.
using Moved = Message<Id, double, double>::Signature;
static_assert(Moved::startsWith<>() && Moved::startsWith<const Id&, double>());
static_assert(Moved::startsWith<const Id&, double, double>());
static_assert(!Moved::startsWith<int>() && !Moved::startsWith<const Id&, int>());
static_assert(!Moved::startsWith<const Id&, double, double, double>());

TEST(Wire, AMessageMakesItsFrameAndEveryDeclarationIsListed) {
  const Message<Id, int> told{"onTold"};
  EXPECT_EQ(Value(told("a", 2)), Value::array({"onTold", "a", 2}));

  const Request<int> asked{"ask", Channel::World};
  EXPECT_EQ(asked.channel, Channel::World);
  const Reserved<> unsent{"unsent"};
  std::vector<std::pair<std::string_view, WireKind>> listed;
  for (const WireName& name : declaredWire()) listed.emplace_back(name.name, name.kind);
  EXPECT_THAT(listed,
              testing::IsSupersetOf({std::pair{std::string_view("onTold"), WireKind::Message},
                                     std::pair{std::string_view("ask"), WireKind::Request},
                                     std::pair{std::string_view("unsent"), WireKind::Reserved}}));
}

// A header of declarations that the list leaves out is known only to the programs that include it
// for other reasons, so a server could start with requests of it unanswered.
TEST(Wire, TheListOfDeclarationsHasEveryHeaderOfThem) {
  const std::filesystem::path folder = ZUMEL_SOURCE_DIR "/src/net/rpc";
  std::stringstream list;
  list << std::ifstream(folder / "All.h").rdbuf();
  std::vector<std::string> missing;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == "All.h" || entry.path().extension() != ".h") continue;
    if (list.str().find("#include \"net/rpc/" + name + "\"") == std::string::npos)
      missing.push_back(name);
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace zumel
