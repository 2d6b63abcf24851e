#include <gmock/gmock.h>

#include "net/rpc/Chat.h"
#include "net/rpc/Friend.h"
#include "server/standin/ChatRules.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using namespace std::literals;
using testing::Contains;
using testing::IsEmpty;

Value::List namesOf(const Value::List& messages) {
  Value::List names;
  for (const Value& message : messages) names.push_back(message.at(0));
  return names;
}

using Limits = server::ChatRules;

struct ChatRules : testing::Test {
  ChatRules() {
    ann.pumpAWhile();  // till it has heard of bo
    ann.takeMessages();
    bo.takeMessages();
  }

  // Room for a crowd of strangers from one address.
  test::TestServer server{[](server::Server::Options& options) { options.limits.perAddress = 64; }};
  test::WireClient ann{server, "ann"}, bo{server, "bo"};
  const Id annId = ann.record().id(), boId = bo.record().id();
};

// The speaker is whoever the connection belongs to; a line is only ever data.
TEST_F(ChatRules, AWorldLineReachesEveryoneInTheSpeakersName) {
  const Value::List own = ann.call(RPC::talk, 1, "%s%n{}");
  ASSERT_EQ(own.size(), 1);
  EXPECT_EQ(own[0].at(0), "onTalk");
  EXPECT_EQ(own[0].at(1).at(0).at(1)["id"].text(), annId);
  EXPECT_EQ(own[0].at(1).at(0).at(2), "%s%n{}");  // as it stands
  EXPECT_EQ(bo.takeMessages(), own);

  for (const Value& bad : {Value(""), Value(std::string(65, 'a'))}) {
    EXPECT_TRUE(ann.refused(ann.call(RPC::talk, 1, bad))) << bad.text().size();
  }
  EXPECT_TRUE(ann.refused(ann.call(RPC::talk, 2, "guild")));
}

TEST_F(ChatRules, APrivateLineGoesToThePeerAndBackToTheSpeaker) {
  const Value::List own = ann.call(RPC::talkTo, boId, "你好");
  EXPECT_THAT(own, Contains(Value::array({"onTalkToReply", boId, "你好"})));
  const Value::List heard = bo.takeMessages();
  ASSERT_EQ(heard.size(), 1);
  EXPECT_EQ(heard[0].at(0), "onTalkTo");
  EXPECT_EQ(heard[0].at(1)["id"].text(), annId);
  EXPECT_EQ(heard[0].at(2), "你好");
  EXPECT_TRUE(ann.refused(ann.call(RPC::talkTo, annId, "me")));
  EXPECT_TRUE(ann.refused(ann.call(RPC::talkTo, "999999", "nobody")));
}

TEST_F(ChatRules, AListIsFilledOnlyByItsOwner) {
  EXPECT_TRUE(ann.refused(ann.call(RPC::addFriend, annId)));
  ann.call(RPC::addFriend, boId);
  EXPECT_EQ(ann.record().get("b_friend", boId)["name"], bo.record().text("name"));
  EXPECT_TRUE(bo.record().get("b_friend").map().empty()) << "not without his own word";
  EXPECT_THAT(namesOf(ann.call(RPC::addFriend, boId)), IsEmpty()) << "nothing changes twice";
  bo.call(RPC::addFriend, annId);
  EXPECT_EQ(bo.record().get("b_friend", annId)["name"], ann.record().text("name"));
  EXPECT_THAT(ann.call(RPC::fOnline),
              Contains(Value::array({"onfOnline", Value::object({{boId, true}})})));

  bo.call(RPC::removeFriend, annId);
  EXPECT_TRUE(bo.record().get("b_friend").map().empty());
  EXPECT_TRUE(ann.record().get("b_friend").has(boId)) << "her list is hers";
  EXPECT_TRUE(bo.refused(bo.call(RPC::removeFriend, annId)));
}

// Strangers who all add one player fill their own lists, not his; his own, once full, says so.
TEST_F(ChatRules, StrangersCannotFillAnothersList) {
  std::vector<std::unique_ptr<test::WireClient>> strangers;
  for (size_t each = 0; each < Limits::maxFriends; ++each) {
    server.clock().advance(3600);  // past the pace of registrations from one address
    auto& stranger = strangers.emplace_back(
        std::make_unique<test::WireClient>(server, "s" + std::to_string(each)));
    stranger->call(RPC::addFriend, annId);
    EXPECT_TRUE(stranger->record().get("b_friend").has(annId));
  }
  EXPECT_TRUE(ann.record().get("b_friend").map().empty());
  ann.call(RPC::addFriend, boId);
  EXPECT_TRUE(ann.record().get("b_friend").has(boId));

  for (size_t each = 1; each < Limits::maxFriends; ++each)
    ann.call(RPC::addFriend, strangers[each]->record().id());
  ASSERT_EQ(ann.record().get("b_friend").size(), Limits::maxFriends);
  EXPECT_EQ(ann.call(RPC::addFriend, strangers[0]->record().id()), test::refusal("f1"));
}

// Nothing that draws as nothing or turns the text around it: a line could otherwise read backwards,
// or seem to end and begin anew in another's name.
TEST_F(ChatRules, LinesLoseHiddenCharactersAndComeAtAPace) {
  const Value::List said =
      ann.call(RPC::talk, 1, std::string("a\0b\a\x1b[2Jc\u0085\u202ed\u200b"sv));
  ASSERT_EQ(said.size(), 1);
  EXPECT_EQ(said[0].at(1).at(0).at(2), "ab[2Jcd");
  EXPECT_EQ(ann.call(RPC::talkTo, boId, "\x1b]0;x\a!\u202e\u200b").back(),
            Value::array({"onTalkToReply", boId, "]0;x!"}));
  EXPECT_EQ(bo.takeMessages().back().at(2), "]0;x!");
  EXPECT_TRUE(ann.refused(ann.call(RPC::talk, 1, "\a\u200b\u2028\u2029\ufeff\u2066\u061c")));
  bo.takeMessages();

  // Two lines have been said; a flood is heard for what remains of the lines at once.
  int heard = 0;
  for (int line = 0; line < 200; ++line) {
    const Value::List answer = ann.call(RPC::talk, 1, "flood");
    if (answer == test::refusal("t1")) continue;
    ++heard;
  }
  EXPECT_EQ(heard, static_cast<int>(Limits::linesAtOnce) - 2);
  EXPECT_EQ(bo.takeMessages().size(), static_cast<size_t>(heard));
  EXPECT_EQ(ann.call(RPC::talkTo, boId, "hi"), test::refusal("t1"));

  server.clock().advance(Limits::secondsPerLine);
  EXPECT_EQ(namesOf(ann.call(RPC::talk, 1, "again")), Value::List{"onTalk"});
  EXPECT_EQ(ann.call(RPC::talk, 1, "again"), test::refusal("t1"));
}

}  // namespace
}  // namespace zumel
