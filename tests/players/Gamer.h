// The real client, connected to the real server over TCP. Each of its steps also serves the server.
#pragma once

#include <set>

#include "clients/TestClient.h"
#include "servers/TestServer.h"

namespace zumel::test {

class Gamer : public TestClient {
 public:
  // Waits until it is connected, or has refused the server's certificate.
  explicit Gamer(TestServer& server, ClientOptions options = {});

  void step() override;

  // Makes the account by touch, takes the name that the creation screen offers, and closes
  // whatever opens in town.
  void join(std::string_view account);
  // Logs out, and in as this account. One that is new gets a swordsman of the same name.
  void logInAgain(const std::string& account);

  // Changes this player on the server from behind, and lets the pushes arrive.
  void arrange(const std::function<void(server::Player&)>& change);

  // Steps that many scenarios share. Each lets what it touched answer.

  // Unfolds the main menu when it is folded, and taps its entry "res/ui/main/<icon>.png".
  void openFromMenu(std::string_view icon);
  // A node that the tutorial knows by name: "TrainPanel.trainBtn".
  void tapAnchor(std::string_view name, const Id& slot = "");
  // By its close button.
  void closeScreen(std::string_view screen);
  // Taps the prompts that cover the screen until none has come for a while.
  void answerPrompts();
  // Takes away whatever is open.
  void closeAll();
  // Each thing that has been on the panel stack, a screen by its name and anything else by its
  // kind, and the kind of each that has been on the pop-up layer.
  const std::set<std::string>& seen() const { return seen_; }

  // Moves the server's clock and the client's on alike.
  void passTime(double seconds);
  // To the next such moment: weekday 1 is Sunday.
  void passTimeTo(int weekday, int hour, int minute);

 protected:
  // A toast's strip takes the touches that land on it: what lies under it is tapped once it has
  // faded, as a player who reads it waits for.
  void beforeTap(Point point) override;

 private:
  void waitForConnection();

  TestServer& server_;
  std::set<std::string> seen_;
  bool refused_ = false;
  Subscription refusal_;
};

}  // namespace zumel::test
