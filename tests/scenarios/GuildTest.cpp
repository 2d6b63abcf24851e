#include <gmock/gmock.h>

#include "client/guild/GuildFeature.h"
#include "players/Gamer.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

bool isOnline(test::Gamer& gamer, const Id& member) {
  for (const Value& each : gamer.guilds().model.getMemberList()) {
    if (each["id"].text() == member) return each["on"].truthy();
  }
  return false;
}

// One player founds a guild and takes another in, hands it over to him, and is expelled by him.
TEST(Guild, FoundedJoinedHandedOverAndLeft) {
  test::TestServer server;
  test::Gamer ann(server), bo(server);
  ann.join("ann");
  bo.game().host().random.unit();  // Or both would be offered the same name.
  bo.join("bo");
  const Id annId = ann.player().id(), boId = bo.player().id();
  const std::string annName = ann.player().text("name"), boName = bo.player().text("name");
  const auto bothWait = [&] {
    for (test::Gamer* gamer : {&ann, &bo, &ann}) gamer->wait(0.3);
  };
  // Quietly, or the client would prompt him to learn what the new levels bring.
  ann.arrange([](server::Player& player) {
    player.setQuietly("level", 26);
    player.set("gold", 500000);
  });
  for (test::Gamer* gamer : {&ann, &bo}) {
    gamer->tapImage("res/ui/main/control1.png");
    gamer->wait(0.5);
    gamer->tapImage("res/ui/main/guild.png");
    gamer->wait(0.5);
  }

  ann.tapImage(uiPicture("guild", "nameBox"));
  ann.type("剑客山庄");
  ann.tapText("创建");
  bothWait();
  ASSERT_FALSE(ann.player().text("guild").empty());
  EXPECT_EQ(ann.player().number("gold"), 0);

  bo.tapText("公会列表");
  ASSERT_TRUE(bo.shows("剑客山庄"));
  bo.tapText("申请");
  bothWait();
  ann.tapText("公会管理");
  EXPECT_TRUE(ann.shows(boName));
  ann.tapText("通过");
  bothWait();
  EXPECT_EQ(bo.player().text("guild"), ann.player().text("guild"));
  EXPECT_TRUE(isOnline(ann, boId) && isOnline(bo, annId)) << "each sees the other online";
  bo.tapText("我的公会");
  EXPECT_TRUE(bo.shows(annName) && bo.shows("会长"));

  ann.tapText("成员管理");
  ann.tapText(boName);
  ann.tapText("转让");
  bothWait();
  EXPECT_EQ(bo.guilds().model.getMemberList().front()["id"].text(), boId);
  bo.tapText("公会管理");
  bo.tapText("成员管理");
  bo.tapText(annName);
  bo.tapText("驱逐");
  bothWait();
  EXPECT_TRUE(ann.player().text("guild").empty());
  EXPECT_TRUE(ann.guilds().model.getMemberList().empty());
  ASSERT_EQ(bo.guilds().model.getMemberList().size(), 1);

  bo.game().logout();
  bothWait();
  EXPECT_TRUE(ann.player().text("guild").empty());
}

}  // namespace
}  // namespace zumel
