#include "engine/Audio.h"

#include <SDL_mixer.h>

#include "base/Log.h"
#include "engine/Sdl.h"

namespace zumel {

Audio::~Audio() {
  music_.reset();
  sounds_.clear();
  if (deviceOpen_ == true) Mix_CloseAudio();
}

std::optional<std::filesystem::path> Audio::playable(const std::string& path) {
  auto file = files_.find(path);
  if (!file) logMissing("sound", path);
  if (!deviceOpen_) {
    {
      // Such as those of a machine with no sound card.
      const StandardErrorToLog complaints;
      deviceOpen_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    }
    if (!*deviceOpen_) logPrint("no sound:", Mix_GetError());
  }
  return *deviceOpen_ ? file : std::nullopt;
}

void Audio::playMusic(const std::string& path, Repeat repeat) {
  stopMusic();
  musicPath_ = path;
  const auto file = playable(path);
  if (!file) return;
  music_ = {Mix_LoadMUS(file->c_str()), Mix_FreeMusic};
  if (!music_) return logMissing("sound", path);
  Mix_PlayMusic(music_.get(), repeat == Repeat::Loop ? -1 : 1);
}

void Audio::stopMusic() {
  musicPath_.clear();
  music_.reset();
}

Audio::Effect Audio::playEffect(const std::string& path) {
  const auto file = playable(path);
  if (!file) return Effect::None;
  auto& sound = sounds_[path];
  if (!sound) sound = {Mix_LoadWAV(file->c_str()), Mix_FreeChunk};
  if (!sound) logMissing("sound", path);
  const int channel = sound ? Mix_PlayChannel(-1, sound.get(), 0) : -1;
  return channel < 0 ? Effect::None : playingByChannel_[channel] = Effect{++effectsPlayed_};
}

void Audio::stopEffect(Effect effect) {
  for (const auto& [channel, playing] : playingByChannel_) {
    if (playing == effect) Mix_HaltChannel(channel);
  }
}

void Audio::stopAllEffects() {
  for (const auto& [channel, playing] : playingByChannel_) Mix_HaltChannel(channel);
}

void Audio::unloadEffect(const std::string& path) { sounds_.erase(path); }

}  // namespace zumel
