// The battle's constants and the kinds of things in it. Times are milliseconds of battle time. On
// the field x grows to the right and y downwards; a direction is 1 (right) or -1 (left).
#pragma once

#include <string>
#include <string_view>

namespace zumel::battle {

namespace BattleConfig {

inline constexpr int STEP = 33;              // One logic frame.
inline constexpr int STEP_INTERVAL = 66;     // Between two slots for the player's input.
inline constexpr int HIT_INTERVAL = 2000;    // The longest pause within a combo.
inline constexpr int break_interval = 1000;  // From the last hit until the break gauges decay.

inline constexpr double G = 1.3;
inline constexpr double LEFT = 400;  // The field's left bound. Projectiles may pass it.
inline constexpr double maxDepth = 100;
inline constexpr double depthReach = 40;    // A strike connects only across this much depth.
inline constexpr double depthPace = 0.618;  // Speed in depth, as a share of the speed along x.

// The camera: it shows nothing of the field left of LEFTVIEW, and holds the field's container this
// high on the screen.
inline constexpr double LEFTVIEW = 100;
inline constexpr double POS = 400;

// The battle's resource folders lie under resRoot + "battle/".
inline constexpr std::string_view resRoot = "res/";
inline constexpr std::string_view itemRoot = "i/";
inline constexpr std::string_view monsterRoot = "m/";

// Projectiles, hit effects and the table of items.
inline std::string getItemRoot() {
  return std::string(resRoot) + "battle/" + std::string(itemRoot);
}
// By the "res" of the enemy's row of "Creature".
inline std::string getMonsterRoot(std::string_view creatureRes) {
  return std::string(resRoot) + "battle/" + std::string(monsterRoot) + std::string(creatureRes) +
         "/";
}

}  // namespace BattleConfig

// A is the player's side.
enum class Side { A = 1, B };
constexpr Side opposite(Side side) { return side == Side::A ? Side::B : Side::A; }

// An item is a projectile. A boss is a monster whose row says so.
enum class Group { Char = 1, Pet, Item, Monster };

// For side A, numbered as on the wire.
enum class BattleResult { Win = 1, Lose, Draw };

constexpr int getDirection(double dest, double current) { return dest > current ? 1 : -1; }

}  // namespace zumel::battle
