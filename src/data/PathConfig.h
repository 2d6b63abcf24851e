// Where resources lie, and in which formats.
#pragma once

#include <string>

namespace zumel::PathConfig {

inline const std::string resRoot = "res/";
inline const std::string battleRoot = "res/battle/";
inline const std::string charRoot = "c/";
inline const std::string shadowPath = "res/others/shadow2.png";
inline const std::string itemIconPath = "res/icon/item/";
inline const std::string iconPath = "res/icon";
inline const std::string dungeonImgPath = "res/dungeon/";

inline const std::string png = ".png";
inline const std::string imageFormat = ".png";  // Map tiles.
inline const std::string resFormat = ".png";    // Animation textures.
inline const std::string iconFormat = ".png";   // Icons and small pictures.

// A job's battle folder, by its row of "BattleClass".
inline std::string getCharRoot(const std::string& job) { return battleRoot + charRoot + job + "/"; }
inline std::string skillIcon(const std::string& icon) {
  return "res/icon/skill/" + icon + iconFormat;
}

}  // namespace zumel::PathConfig
