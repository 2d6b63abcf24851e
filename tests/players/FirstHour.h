// The first hour of a new account, at a player's pace and with nothing given from behind: the
// newcomer follows the arrow through the story, looks into every feature that the menu has opened
// meanwhile, and then uses each once with what the story and the towns' people have paid. The
// report tells the minute of play at which each first opened and was first used.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "players/Newcomer.h"

namespace zumel::test {

class FirstHour {
 public:
  struct Feature {
    const char* name;
    const char* anchor;  // Of its entry on the main screen.
    const char* icon;    // "res/ui/main/<icon>.png".
    const char* screen;
  };

  // A player reads each strip and card before tapping on.
  static constexpr double playerTurn = 2.5;

  // The world is not empty: resting characters stand on the ladder and lead guilds.
  explicit FirstHour(int job);

  // Signs the account up and takes the welcome's gift: the town as a new player first sees it.
  void begin();
  // The rest of the hour, from the story to the last feature used. A step that fails adds a test
  // failure and ends the play there.
  void play();

  Newcomer& player() { return player_; }
  TestServer& server() { return server_; }
  // Of play, since the account was signed up.
  double minutes();
  // The minutes of the story's end, of every feature seen and used, of each level and feature.
  std::string report() const;

 private:
  // Notes the minute at which each entry first stood on the main screen.
  void look();
  void visit(const Feature& feature);
  // Walks to the character until it is on the screen, and taps it.
  void visit(const Id& npc);
  // Takes the quest that the character's dialogue offers, or hands in the one that is done.
  void talkTo(const Id& npc, std::string_view quest, const char* button);
  void travelTo(const char* town, const char* map);
  void fight();

  void equipment();
  void bountyAndPets();
  void starSouls();
  void skillsAndUltimate();
  void mount();
  void ladderAndConstellations();
  void chatFriendsAndGuild();
  void dayOfRewards();

  const PlayerRecord& record() { return player_.player(); }
  double held(std::string_view field) { return record().number(field); }
  [[nodiscard]] bool until(const std::function<bool()>& condition) {
    return player_.waitUntil(condition, 10);
  }
  void tap(std::string_view text);
  void tapImage(const std::string& path);
  void tapAnchor(std::string_view name, const Id& slot = "");
  void done(const char* system);
  std::string iconOf(std::string_view container, const Key& slot);

  int job_;
  TestServer server_;
  Newcomer player_{server_};
  std::optional<Gamer> stranger_;
  double start_ = 0, storyOver_ = 0, allSeen_ = 0, allUsed_ = 0;
  int reachedLevel_ = 0;
  std::map<std::string, double> opened_, used_;
  std::map<int, double> levels_;
};

}  // namespace zumel::test
