// Which music plays when.
#pragma once

#include <string_view>

#include "engine/Audio.h"

namespace zumel {

class PlayerRecord;
class Template;

class AudioLogic {
 public:
  AudioLogic(Audio& audio, const Template& templates, const PlayerRecord& player)
      : audio_(audio), templates_(templates), player_(player) {}
  // No music plays on the login screen.
  ~AudioLogic() { stopMusic(); }

  // That of the player's map.
  void playSceneMusic();
  void playBattleMusic();
  void playGameMusic();
  void playBattleWin();
  void playBattleLose();
  void stopMusic() { audio_.stopMusic(); }

  // By its bare name.
  Audio::Effect playEffect(std::string_view name);

 private:
  Audio& audio_;
  const Template& templates_;
  const PlayerRecord& player_;
};

}  // namespace zumel
