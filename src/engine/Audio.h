// Music, one track at a time, and sound effects. Without a sound card all of it is silent.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/FileLookup.h"

struct Mix_Chunk;
using Mix_Music = struct _Mix_Music;

namespace zumel {

class Audio {
 public:
  enum class Repeat { Once, Loop };
  enum class Effect : int { None };

  explicit Audio(const FileLookup& files);
  Audio(const Audio&) = delete;
  ~Audio();

  void playMusic(const std::string& path, Repeat repeat);
  void stopMusic();
  // The track that was started last; "" once it has been stopped.
  const std::string& music() const { return musicPath_; }

  Effect playEffect(const std::string& path);
  // Does nothing once the effect has ended.
  void stopEffect(Effect effect);
  void stopAllEffects();
  void unloadEffect(const std::string& path);

 private:
  // The file, if it exists and can be heard. The device opens on first use: that can take a while.
  std::optional<std::filesystem::path> playable(const std::string& path);

  struct Mixer;

  const FileLookup& files_;
  std::unique_ptr<const Mixer> mixer_;  // Opened with the device.
  std::optional<bool> deviceOpen_;
  bool audioStarted_ = false;  // SDL's audio subsystem, started to look for a device.
  std::string musicPath_;
  std::shared_ptr<Mix_Music> music_;
  std::map<std::string, std::shared_ptr<Mix_Chunk>> sounds_;
  std::map<int, Effect> playingByChannel_;
  int effectsPlayed_ = 0;
};

}  // namespace zumel
