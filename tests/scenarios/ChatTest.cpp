#include <gmock/gmock.h>

#include "client/chat/ChatFeature.h"
#include "players/Steps.h"

namespace zumel {
namespace {

// Two players meet on the world channel, befriend each other, and talk in private. Each is in the
// other's list only once that one has added him.
TEST(Chat, StrangersBecomeFriendsAndTalkInPrivate) {
  test::TestServer server;
  test::Gamer ann(server), bo(server);
  ann.join("ann");
  bo.game().host().random.unit();  // Or both would be offered the same name.
  bo.join("bo");
  const std::string annName = ann.player().text("name"), boName = bo.player().text("name");
  const auto bothWait = [&] {
    for (test::Gamer* gamer : {&ann, &bo, &ann}) gamer->wait(0.2);
  };

  for (test::Gamer* gamer : {&ann, &bo}) test::openChat(*gamer);
  test::say(ann, "有人一起打副本吗");
  bothWait();
  EXPECT_TRUE(bo.shows("有人一起打副本吗") && bo.shows('[' + annName + ']'));

  bo.tapText(annName);  // the world contact
  bo.tapText("添加好友");
  bothWait();
  EXPECT_TRUE(bo.chat().friends.isFriend(ann.player().id()));
  EXPECT_FALSE(ann.chat().friends.isFriend(bo.player().id())) << "not without her own word";

  bo.tapText("好友频道");
  bo.tapText(annName);
  EXPECT_TRUE(bo.shows("在线"));
  test::say(bo, "来了");
  bothWait();
  EXPECT_TRUE(bo.shows("来了"));
  ann.tapText("陌生人");
  ann.tapText(boName);
  EXPECT_TRUE(ann.shows("来了"));
  ann.tapText("添加好友");
  bothWait();
  EXPECT_TRUE(ann.chat().friends.isFriend(bo.player().id()));

  bo.game().logout();
  bothWait();
  EXPECT_TRUE(ann.shows("离线"));
}

}  // namespace
}  // namespace zumel
