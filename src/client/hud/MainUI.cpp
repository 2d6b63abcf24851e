/*
 * Lays out the main screen from the window's right and top edges and registers its anchors. Each
 * shortcut goes through addShortcut, which makes the button, names its anchor and lets a tap open
 * a screen.
 */
#include "client/hud/MainUI.h"

#include "client/hud/Portrait.h"
#include "ui/Button.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

constexpr int rewardDays = 7;
constexpr const char* diamondShop = "3";

}  // namespace

// The bases are ready before the members, so addShortcut can already use core() for chatButton_.
MainUI::MainUI(Core& core, const PropertyManager& properties)
    : NodeOf(core.engine),
      Module(core),
      chatButton_(addShortcut("chatBtn", uiPicture("chat", "icon"), "ChatPanel").at(50, 50).z(-1)),
      mainMenuToy(add<MainMenuToy>(core)),
      newsMenu(add<MenuRow>(core, "NewsMenu")),
      newsMenu2(add<MenuRow>(core, "NewsMenu2")) {
  const auto [right, top] = winSize();
  mainMenuToy.at(right - 60, 60);
  newsMenu.at(right - 60, top - 50);
  newsMenu2.at(right - 60, top - 135);
  core.anchors.add("MainMenuToy", mainMenuToy);
  core.anchors.add("NewsMenu", newsMenu);
  core.anchors.add("NewsMenu2", newsMenu2);
  add<Portrait>(core, properties);

  addShortcut("goalBtn", mainIcon("goal"), "GoalPanel").at(50, top - 170);
  addShortcut("opBtn", mainIcon("op"), "OpPanel").at(130, top - 170);
  addShortcut("wybqBtn", mainIcon("wybq"), "WybqPanel").at(130, top - 255);
  addShortcut("diaBtn", mainIcon("diamond"), "DiamondPanel").at(50, top - 340);
  addShortcut("shopBtn", mainIcon("shop"), "ExchangePanel", diamondShop).at(130, top - 340);
  // Checked once, when the screen is built: a count of 7 still shows the button, 8 does not.
  if (player().integer("sevenCount") <= rewardDays) {
    addShortcut("sevenBtn", mainIcon("seven"), "SevenPanel").at(50, top - 255);
  }
}

// The tap handler keeps `screen` as a bare pointer, so it must outlive the button, as the literals
// passed here do.
Button& MainUI::addShortcut(const char* name, const std::string& picture, const char* screen,
                            Value argument) {
  auto& button = add<Button>(ButtonLook{picture});
  core().anchors.add(std::string("MainUI.") + name, button);
  return button.onTap([this, screen, argument] { core().screens.open(screen, argument); });
}

}  // namespace zumel
