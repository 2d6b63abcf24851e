#include "engine/Audio.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include "base/Log.h"
#include "engine/Sdl.h"

namespace zumel {

// SDL_mixer brings eleven libraries of its own with it, a synthesizer and codecs among them,
// whose loading would add to every start: it is opened when the first sound plays instead.
struct Audio::Mixer {
  static std::unique_ptr<const Mixer> open() {
    // Never unloaded: some of what it brings cannot be.
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) {
      logPrint("no sound:", dlerror());
      return nullptr;
    }
    auto mixer = std::make_unique<Mixer>();
    bool found = true;
    const auto bind = [&](auto& function, const char* name) {
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      found = found && function;
    };
    bind(mixer->openAudio, "Mix_OpenAudio");
    bind(mixer->closeAudio, "Mix_CloseAudio");
    bind(mixer->loadMusic, "Mix_LoadMUS");
    bind(mixer->freeMusic, "Mix_FreeMusic");
    bind(mixer->playMusic, "Mix_PlayMusic");
    bind(mixer->loadSound, "Mix_LoadWAV");
    bind(mixer->freeSound, "Mix_FreeChunk");
    bind(mixer->playSound, "Mix_PlayChannel");
    bind(mixer->halt, "Mix_HaltChannel");
    if (!found) logPrint("no sound: libSDL2_mixer lacks a function");
    return found ? std::move(mixer) : nullptr;
  }

  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_LoadMUS) loadMusic;
  decltype(&Mix_FreeMusic) freeMusic;
  decltype(&Mix_PlayMusic) playMusic;
  decltype(&Mix_LoadWAV) loadSound;
  decltype(&Mix_FreeChunk) freeSound;
  decltype(&Mix_PlayChannel) playSound;
  decltype(&Mix_HaltChannel) halt;
};

namespace {

// Whether the system has a device that plays sound, asked of SDL alone. Where it has none, the
// mixer and what it brings (some 2 MB of libraries that stay resident) are not loaded for nothing.
// On success the audio subsystem is left started, to be ended after the mixer's device.
bool soundDeviceOpens() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logPrint("no sound:", SDL_GetError());
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 2048;
  SDL_AudioSpec given{};
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &given, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device == 0) {
    logPrint("no sound:", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_CloseAudioDevice(device);
  return true;
}

}  // namespace

Audio::Audio(const FileLookup& files) : files_(files) {}

Audio::~Audio() {
  music_.reset();
  sounds_.clear();
  if (deviceOpen_ == true) mixer_->closeAudio();
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<std::filesystem::path> Audio::playable(const std::string& path) {
  auto file = files_.find(path);
  if (!file) logMissing("sound", path);
  if (!deviceOpen_) {
    deviceOpen_ = false;
    // Such as those of a machine with no sound card.
    const StandardErrorToLog complaints;
    audioStarted_ = soundDeviceOpens();
    if (audioStarted_) {
      mixer_ = Mixer::open();
      if (mixer_) {
        deviceOpen_ = mixer_->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
        if (!*deviceOpen_) logPrint("no sound:", Mix_GetError());
      }
    }
  }
  return *deviceOpen_ ? file : std::nullopt;
}

void Audio::playMusic(const std::string& path, Repeat repeat) {
  stopMusic();
  musicPath_ = path;
  const auto file = playable(path);
  if (!file) return;
  music_ = {mixer_->loadMusic(file->c_str()), mixer_->freeMusic};
  if (!music_) return logMissing("sound", path);
  mixer_->playMusic(music_.get(), repeat == Repeat::Loop ? -1 : 1);
}

void Audio::stopMusic() {
  musicPath_.clear();
  music_.reset();
}

Audio::Effect Audio::playEffect(const std::string& path) {
  const auto file = playable(path);
  if (!file) return Effect::None;
  auto& sound = sounds_[path];
  if (!sound) sound = {mixer_->loadSound(file->c_str()), mixer_->freeSound};
  if (!sound) logMissing("sound", path);
  const int channel = sound ? mixer_->playSound(-1, sound.get(), 0) : -1;
  return channel < 0 ? Effect::None : playingByChannel_[channel] = Effect{++effectsPlayed_};
}

void Audio::stopEffect(Effect effect) {
  for (const auto& [channel, playing] : playingByChannel_) {
    if (playing == effect) mixer_->halt(channel);
  }
}

void Audio::stopAllEffects() {
  for (const auto& [channel, playing] : playingByChannel_) mixer_->halt(channel);
}

void Audio::unloadEffect(const std::string& path) { sounds_.erase(path); }

}  // namespace zumel
