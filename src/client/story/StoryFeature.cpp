/*
 * Lets scripts speak in the story strip. StoryPanel runs a line's script, which calls one of the
 * actions here, and the action hands the speaker's picture, name and text back to the panel
 * through say(). An action neither opens the strip nor moves the story on.
 */
#include "client/story/StoryFeature.h"

#include "client/story/StoryPanel.h"
#include "data/PathConfig.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

std::string headPicture(const std::string& name) {
  return "res/icon/headPic/" + name + PathConfig::iconFormat;
}

}  // namespace

StoryFeature::StoryFeature(Core& core) : Module(core) {
  core.screens.add<StoryPanel>("StoryPanel");

  core.scripts.defineAction("Story:player", [this, &core](const ScriptCall& call) {
    core.screens.get<StoryPanel>().say(StoryPanel::Side::Player, headPicture(player().text("job")),
                                       player().text("name"), call[0].text());
  });
  core.scripts.defineAction("Story:npc", [this](const ScriptCall& call) {
    // call[0] is the id and call[1] the text. With an unknown id nothing is said, and the strip
    // keeps what it showed.
    if (const Row* npc = templates().get("Npc", call[0])) sayAs(*npc, *npc, call[1]);
  });
  core.scripts.defineAction("Story:enemy", [this](const ScriptCall& call) {
    // The name comes from the enemy's row and the face from the creature that its cid names; if
    // either row is missing, nothing is said.
    const Row* enemy = templates().get("Enemy", call[0]);
    const Row* creature = enemy ? templates().get("Creature", enemy->text("cid")) : nullptr;
    if (creature) sayAs(*enemy, *creature, call[1]);
  });
}

void StoryFeature::sayAs(const Row& speaker, const Row& looks, const Value& text) const {
  core().screens.get<StoryPanel>().say(
      StoryPanel::Side::Other,
      looks.has("headPic") ? headPicture(looks.text("headPic")) : skin("logo1"),
      speaker.text("name"), text.text());
}

}  // namespace zumel
