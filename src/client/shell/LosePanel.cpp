/*
 * Lays a backing as large as the window, then adds the frame, the texts and the button. The tap
 * handler holds the engine by reference, so the engine must outlive the panel.
 */
#include "client/shell/LosePanel.h"

#include "engine/Engine.h"
#include "engine/Label.h"
#include "ui/Boxes.h"
#include "ui/Button.h"

namespace zumel {

LosePanel::LosePanel(Engine& engine)
    : NodeOf(engine, skin("fullPanelBack30"), 30, engine.winSize()) {
  at(engine.winSize().center());
  add<ScaleSprite>(skin("spriteBack30_2"), 30).sized(420, 240);
  add<InnerBox>(Box::sunken, Size{370, 120}).at(0, 40);
  add<Label>(20, "温馨提示").colored({199, 155, 108}).at(0, 70);
  add<Label>(24, "您的客户端与服务器连线已中断").at(0, 20);
  add<Button>(ButtonLook::common("panelBtn07", "panelBtn08"), "确定").at(0, -62).onTap([&engine] {
    engine.end();
  });
}

}  // namespace zumel
