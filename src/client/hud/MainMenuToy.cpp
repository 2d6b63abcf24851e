/*
 * Folds and unfolds the menu over the row that MenuRow builds. setOpen stores the new state first,
 * and slide reads it to choose between spreading out and gathering at the origin. An item inserted
 * while the menu is folded therefore slides in and hides as well.
 */
#include "client/hud/MainMenuToy.h"

#include "ui/MenuItemForGuide.h"

namespace zumel {

MainMenuToy::MainMenuToy(Core& core) : NodeOf(core, "MainMenuToy") {
  for (const Entry& entry : entries()) entry.item->at(0, 0).hidden();

  const auto addFixed = [&](const char* icon, const char* handler) {
    column_.push_back(&add<MenuItem>(mainIcon(icon)).hidden().onTap([&core, handler] {
      core.menuHandlers.call(handler);
    }));
  };
  addFixed("quest01", "openMissionPanel");
  addFixed("system01", "openSystemPanel");
  addFixed("rank01", "openRankPanel");

  control1_ = &add<MenuItem>(mainIcon("control1")).z(1).onTap([this] { open(); });
  control2_ = &add<MenuItem>(mainIcon("control2")).z(1).hidden().onTap([this] { close(); });
}

Point MainMenuToy::landingPlace(const Key& menuId) {
  if (!open_) open();
  return placeOf(menuId);
}

void MainMenuToy::setOpen(bool open) {
  open_ = open;
  control1_->setVisible(!open);
  control2_->setVisible(open);
  for (size_t slot = 0; const Entry& entry : entries()) slide(*entry.item, slotPosition(slot++));
  // The slot is raised before use: the entries stand at heights 85, 170 and 255.
  for (int slot = 0; Node * item : column_) slide(*item, {0, pitch * ++slot});
}

void MainMenuToy::slide(Node& item, Point place) const {
  if (open_) {
    item.setVisible(true);
    MenuRow::slide(item, place);
  } else {
    // Hiding waits for the move to end. Unfolding midway stops the actions, and the pending hide
    // with them.
    item.stopAllActions();
    item.run(sequence({moveTo(slideTime, {}), call([&item] { item.setVisible(false); })}));
  }
}

}  // namespace zumel
