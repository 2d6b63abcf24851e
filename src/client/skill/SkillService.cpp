/*
 * Binds each server answer to the panel method that acts on it. The panel is looked up when the
 * answer arrives, so registering the handlers asks for no screen.
 */
#include "client/skill/SkillService.h"

#include "client/skill/SkillPanel.h"
#include "client/skill/UltiResPanel.h"
#include "net/rpc/Skill.h"

namespace zumel {

SkillService::SkillService(Core& core) : Module(core) {
  Screens& screens = core.screens;
  // Each handler takes its own copy of this lambda, which refers to the core's screens and to no
  // local object of the constructor.
  const auto skills = [&screens]() -> SkillPanel& { return screens.get<SkillPanel>(); };
  handle(RPC::onLoadSkill, [skills](const Id& skillId) { skills().onLoadSkill(skillId); });
  handle(RPC::onUnloadSkill, [skills](const Id& skillId) { skills().onUnloadSkill(skillId); });
  handle(RPC::onAdvanceSkill, [skills] { skills().onAdvanceSkill(); });

  const auto elements = [&screens]() -> UltiResPanel& { return screens.get<UltiResPanel>(); };
  handle(RPC::onGetPearl, [elements](int element) { elements().onGetPearl(element); });
  handle(RPC::onLightPearl, [elements] { elements().onLightPearl(); });
  handle(RPC::onCallDragon, [elements] { elements().onCallDragon(); });
}

}  // namespace zumel
