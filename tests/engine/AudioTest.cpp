#include "engine/Audio.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zumel
