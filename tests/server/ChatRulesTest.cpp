#include <gmock/gmock.h>

#include "net/rpc/Chat.h"
#include "net/rpc/Friend.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using testing::Contains;
using testing::IsEmpty;

Value::List namesOf(const Value::List& messages) {
  Value::List names;
  for (const Value& message : messages) names.push_back(message.at(0));
  return names;
}

struct ChatRules : testing::Test {
  ChatRules() {
    ann.pumpAWhile();  // till it has heard of bo
    ann.takeMessages();
    bo.takeMessages();
  }

  test::TestServer server;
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

TEST_F(ChatRules, FriendsAreMutualAndGoTogether) {
  EXPECT_TRUE(ann.refused(ann.call(RPC::addFriend, annId)));
  ann.call(RPC::addFriend, boId);
  EXPECT_EQ(ann.record().get("b_friend", boId)["name"], bo.record().text("name"));
  EXPECT_EQ(bo.record().get("b_friend", annId)["name"], ann.record().text("name"));
  EXPECT_THAT(namesOf(ann.call(RPC::addFriend, boId)), IsEmpty()) << "nothing changes twice";

  EXPECT_THAT(ann.call(RPC::fOnline),
              Contains(Value::array({"onfOnline", Value::object({{boId, true}})})));

  bo.call(RPC::removeFriend, annId);
  EXPECT_TRUE(ann.record().get("b_friend").map().empty());
  EXPECT_TRUE(bo.record().get("b_friend").map().empty());
  EXPECT_TRUE(bo.refused(bo.call(RPC::removeFriend, annId)));
}

}  // namespace
}  // namespace zumel
