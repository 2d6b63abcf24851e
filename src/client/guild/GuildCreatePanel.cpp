/*
 * Lays out the name field, the conditions and the button, and passes a typed name on to the guild
 * logic. Enter in the field and the button both call create(), so they follow the same rule for
 * blank names.
 */
#include "client/guild/GuildCreatePanel.h"

#include "base/StringUtil.h"
#include "client/guild/GuildTabs.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Pictures.h"

namespace zumel {

GuildCreatePanel::GuildCreatePanel(Core& core, const GuildLogic& logic)
    : NodeOf(core.engine), Module(core), logic_(logic) {
  add<Sprite>(uiPicture("guild", "guildName")).at(-270, 140);
  constexpr Point fieldPlace{20, 140};
  add<MenuItem>(uiPicture("guild", "nameBox")).at(fieldPlace).onTap([this] {
    // The field is made after this box; the pointer is read at the tap, when it is set.
    guildName_->focus();
  });
  guildName_ = &add<TextField>(20, 380, Align::Left)
                    .placeholder("点击输入公会名称")
                    .maxLength(10)
                    .at(fieldPlace);
  guildName_->onEnter([this] { create(); });
  add<Label>(18, "(长度为2-5个汉字或4-10个字符)").colored(ColorConfig::gray).at(20, 95);

  guildTabs::addBox(*this, {560, 170}, {0, -40});
  add<Label>(22, "创建公会需要达到以下条件").colored(ColorConfig::heading).at(0, 15);
  const char* conditions[] = {"玩家等级超过25级", "金币50万"};
  constexpr Column dots{{-150, -35}, 45}, lines{{-130, -35}, 45};
  for (int i = 0; i < 2; ++i) {
    add<Sprite>(skin("dot")).at(dots.row(i));
    // Anchored at the left middle, so that lines of different length start at the same x beside
    // their dots.
    add<Label>(20, conditions[i]).anchored(0, 0.5).at(lines.row(i));
  }
  add<Button>(ButtonLook::confirm(), "创建").at(0, -200).onTap([this] { create(); });
}

void GuildCreatePanel::create() {
  // Takes the focus off the field even when the name turns out to be blank.
  guildName_->blur();
  const std::string name = guildName_->text();
  // Trimming serves the test alone: "   " stops here, while " ab " goes on with its spaces.
  if (trim(name).empty()) return;
  logic_.create(name);
}

}  // namespace zumel
