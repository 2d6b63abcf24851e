#include <gmock/gmock.h>

#include "engine/TextField.h"
#include "scenarios/Gamer.h"

namespace zumel {
namespace {

TEST(MainScreen, ANewWitchSeesHerPurseFillAndOpensEveryEntryOfTheMainMenu) {
  test::TestServer server;
  test::Gamer gamer(server);
  gamer.logIn("lan", "secret");
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.findImage("res/ui/create/32.png"); }));
  gamer.tapImage("res/ui/create/32.png");
  const std::string name = gamer.find<TextField>()->text();
  gamer.tapImage("res/ui/create/create01.png");
  gamer.waitForTown();
  EXPECT_EQ(gamer.player().text("name"), name);
  EXPECT_TRUE(gamer.findImage("res/ui/portrait/3.png"));

  for (const auto& panel : std::vector(gamer.core().panels.openList())) {
    gamer.core().panels.removeChild(*panel.get());  // Whatever greets a new character.
  }
  gamer.arrange([](server::Player& player) { player.set("gold", 250'000); });
  EXPECT_TRUE(gamer.findText("25万"));

  gamer.tapImage("res/ui/main/control1.png");
  for (const auto& [icon, screen] : {std::pair{"char", "CharSelectPanel"},
                                     {"world", "WorldPanel"},
                                     {"quest01", "MissionPanel"}}) {
    gamer.wait(0.3);
    gamer.tapImage("res/ui/main/" + std::string(icon) + ".png");
    EXPECT_TRUE(gamer.core().screens.isOpen(screen)) << screen;
    gamer.core().screens.close(screen);
  }
}

}  // namespace
}  // namespace zumel
