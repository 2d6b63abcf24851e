/*
 * Turns a scene, a battle stage or an effect's name into the path of an mp3 and hands it to the
 * shared audio engine. The scene's track is looked up in the "Map" table by the scene in the
 * player's record; the other tracks are fixed.
 */
#include "client/core/AudioLogic.h"

#include "base/Log.h"
#include "data/Template.h"
#include "rules/PlayerRecord.h"

namespace zumel {
namespace {

using enum Audio::Repeat;

std::string audioPath(std::string_view name) { return fmt::format("res/audio/{}.mp3", name); }

}  // namespace

void AudioLogic::playSceneMusic() {
  logPrint("AudioLogic.playSceneMusic");
  // A scene without a row leaves the music that is playing as it is.
  if (const Row* map = templates_.get("Map", player_.get("scene"))) {
    audio_.playMusic(audioPath(map->text("music")), Loop);
  }
}

void AudioLogic::playBattleMusic() { audio_.playMusic(audioPath("music/battle1"), Loop); }
void AudioLogic::playGameMusic() { audio_.playMusic(audioPath("music/smallgame"), Loop); }
void AudioLogic::playBattleWin() { audio_.playMusic(audioPath("music/win"), Once); }
void AudioLogic::playBattleLose() { audio_.playMusic(audioPath("music/lose"), Once); }

Audio::Effect AudioLogic::playEffect(std::string_view name) {
  // For "hit" the path becomes "res/audio/effect/hit.mp3".
  return audio_.playEffect(audioPath(fmt::format("effect/{}", name)));
}

}  // namespace zumel
