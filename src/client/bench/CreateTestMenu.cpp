/*
 * Lays out one tappable row for each entry below the top edge, with a close button that ends the
 * engine.
 */
#include "client/bench/CreateTestMenu.h"

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "ui/Backdrop.h"
#include "ui/UIConfig.h"

namespace zumel {

CreateTestMenu::CreateTestMenu(Engine& engine, const std::vector<Entry>& entries) : NodeOf(engine) {
  constexpr double lineHeight = 40;
  const auto [width, height] = engine.winSize();
  add<Backdrop>("res/others/loading.jpg");
  add<MenuItem>(skin("close1"), skin("close2")).at(width - 36, height - 36).onTap([&engine] {
    engine.end();
  });

  for (double y = height; const Entry& entry : entries) {
    // `y` drops before it is used: with a height of 640, the first row is placed at 600 and the
    // second at 560.
    y -= lineHeight;
    auto& item = add<MenuItem>().sized(240, lineHeight).at(width / 2, y).onTap(entry.open);
    item.add<Label>(30, entry.name).outlined().at(item.size().center());
    item.setEnabled(entry.isSupported);
    if (!entry.isSupported) item.setColor(ColorConfig::gray);
  }
}

}  // namespace zumel
