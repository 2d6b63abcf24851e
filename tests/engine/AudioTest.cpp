#include "engine/Audio.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Sdl.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

// The sound library is opened by name when the first sound plays, not linked: a name that it
// lacks shows only here.
TEST(Audio, OpensItsLibraryAndDeviceForTheFirstSoundAndPlaysWhatExists) {
  Audio audio(test::sampleContent().files);
  const Audio::Effect first = audio.playEffect("res/audio/effect/nice.mp3");
  EXPECT_NE(first, Audio::Effect::None);
  EXPECT_NE(audio.playEffect("res/audio/effect/nice.mp3"), first);
  audio.stopEffect(first);
  audio.playMusic("res/audio/music/village.mp3", Audio::Repeat::Loop);
  EXPECT_EQ(audio.music(), "res/audio/music/village.mp3");
  audio.stopAllEffects();

  const test::LogCapture log;
  EXPECT_EQ(audio.playEffect("res/audio/effect/none.mp3"), Audio::Effect::None);
  EXPECT_EQ(log.text(), "missing sound: res/audio/effect/none.mp3\n");
}

// Without a device nothing can be heard, and the mixer with its codecs is not loaded for it.
TEST(Audio, WithoutADeviceStaysSilentAndLeavesTheMixerUnloaded) {
  if (dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD)) {
    GTEST_SKIP() << "an earlier test of this process has loaded the mixer";
  }
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    Audio audio(test::sampleContent().files);
    const test::LogCapture log;
    EXPECT_EQ(audio.playEffect("res/audio/effect/nice.mp3"), Audio::Effect::None);
    audio.playMusic("res/audio/music/village.mp3", Audio::Repeat::Loop);
    EXPECT_EQ(audio.playEffect("res/audio/effect/nice.mp3"), Audio::Effect::None);
    EXPECT_EQ(log.text(), " no sound: Audio target 'no-such-driver' not available\n");
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
}

}  // namespace
}  // namespace zumel
