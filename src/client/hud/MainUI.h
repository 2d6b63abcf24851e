// The main screen: the three menus, the portrait and the shortcut buttons, each of which is the
// anchor "MainUI.<name>". Open panels lie above it.
#pragma once

#include "client/hud/MainMenuToy.h"

namespace zumel {

class Button;
class PropertyManager;

class MainUI : public NodeOf<MainUI>, public Module {
  // First of all, so that it also comes last to touches: all the rest lies over it.
  Button& chatButton_;

 public:
  MainUI(Core& core, const PropertyManager& properties);

  MainMenuToy& mainMenuToy;
  MenuRow& newsMenu;
  MenuRow& newsMenu2;

 private:
  Button& addShortcut(const char* name, const std::string& picture, const char* screen,
                      Value argument = {});
};

}  // namespace zumel
