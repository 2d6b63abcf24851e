/*
 * Renders notes into two channels of samples. The constructor lays out silence with a tail behind
 * it, each play adds one note on top of what is there, and finish adds echoes, folds or keeps the
 * tail, and sets the volume. Because finish gives the channels away, it is called once, at the
 * end.
 */
#include "content/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Random.h"
#include "content/Plan.h"

namespace zumel::content {

struct Instrument {
  std::string_view name;
  std::vector<double> harmonics;  // Their strengths, from the fundamental up.
  double attack, release;         // In seconds.
  double decay = 0;               // How fast it dies away while held.
  // As a share of the pitch: 0.004 moves 440 Hz by up to 1.76 Hz either way.
  double vibrato = 0;
  double noise = 0;
  double drop = 0;  // How far above its pitch a stroke begins.
};

namespace {

constexpr double tau = 2 * std::numbers::pi;
// Room after the stated end for releases and echoes.
constexpr double tailSeconds = 1.5;

const Instrument instruments[] = {
    {"flute", {1, 0.3, 0.12, 0.04}, 0.05, 0.12, 0.25, 0.004, 0.012},
    {"harp", {1, 0.5, 0.28, 0.14, 0.07}, 0.004, 0.5, 3.5},
    {"bell", {1, 0, 0.35, 0, 0, 0.15}, 0.002, 0.7, 3},
    {"strings", {1, 0.55, 0.36, 0.25, 0.16, 0.1}, 0.25, 0.4, 0, 0.003},
    {"horn", {1, 0.8, 0.55, 0.32, 0.18, 0.08}, 0.035, 0.1, 0.5, 0.002},
    {"bass", {1, 0.5, 0.2}, 0.008, 0.08, 1.6},
    {"kick", {1}, 0.001, 0.1, 14, 0, 0, 2.5},
    {"snare", {0.5}, 0.001, 0.08, 22, 0, 0.8, 0.5},
    {"hat", {}, 0.001, 0.03, 70, 0, 1},
};

// Harmonic n makes n whole turns in the table, so its end joins its start without a click.
std::vector<float> oneCycle(const Instrument& instrument) {
  std::vector<float> cycle(4096);
  for (size_t i = 0; i < cycle.size(); ++i) {
    for (int n = 1; const double strength : instrument.harmonics) {
      cycle[i] += strength * std::sin(tau * n++ * i / cycle.size());
    }
  }
  return cycle;
}

size_t samples(double seconds) { return std::lround(seconds * Synthesizer::sampleRate); }

}  // namespace

// The answer refers into the static table, so a Voice can keep it.
const Instrument& Synthesizer::instrument(std::string_view name) {
  const auto* found = std::ranges::find(instruments, name, &Instrument::name);
  if (found == std::end(instruments)) throw ContentError("no instrument " + std::string(name));
  return *found;
}

Synthesizer::Synthesizer(double seconds) : length_(samples(seconds)) {
  channels_.fill(std::vector<float>(length_ + samples(tailSeconds)));
}

void Synthesizer::play(const Voice& voice, double frequency, double start, double seconds) {
  const Instrument& sound = voice.instrument;
  const std::vector<float> cycle = oneCycle(sound);
  const size_t first = samples(start);
  const size_t end = std::min(channels_[0].size(), samples(start + seconds + sound.release));
  // Seeded by the note's start, so that the same score gives the same noise.
  Random hiss(first);
  double phase = 0;
  for (size_t i = first; i < end; ++i) {
    const double t = static_cast<double>(i - first) / sampleRate;
    const double bend = sound.vibrato * std::sin(tau * 5.2 * t) + sound.drop * std::exp(-40 * t);
    // Phase is summed step by step because the pitch changes on the way. It stays below 1, which
    // keeps the table index in range.
    phase = std::fmod(phase + frequency * (1 + bend) / sampleRate, 1);
    // The lowest of rise, hold and fall. A flute note of 1 second is at half strength at 0.025 and
    // again at 1.06, apart from its decay, and ends at 1.12.
    const double envelope = std::min({t / sound.attack, 1.0, 1 - (t - seconds) / sound.release}) *
                            std::exp(-sound.decay * t);
    const double wave = cycle[phase * cycle.size()] + sound.noise * (2 * hiss.unit() - 1);
    // A pan of -0.3 gives the left 1.3 and the right 0.7.
    channels_[0][i] += voice.loudness * envelope * wave * (1 - voice.pan);
    channels_[1][i] += voice.loudness * envelope * wave * (1 + voice.pan);
  }
}

Synthesizer::Channels Synthesizer::finish(bool loops) && {
  // Each side echoes the other, at distances that share no rhythm.
  const size_t echoes[] = {samples(0.113), samples(0.167)};
  // Starts at the longer distance, so neither side reads before its beginning. Samples read here
  // may already hold echoes, so these repeat, weaker each time.
  for (size_t i = echoes[1]; i < channels_[0].size(); ++i) {
    for (const int side : {0, 1})
      channels_[side][i] += 0.28F * channels_[1 - side][i - echoes[side]];
  }

  // Never 0, so silence can be divided by it. One peak for both sides keeps their balance.
  float peak = 1e-6F;
  for (std::vector<float>& channel : channels_) {
    if (loops) {
      // The remainder lets a tail longer than the piece wrap more than once. This comes before the
      // peak is taken, as the sums may be louder.
      for (size_t i = length_; i < channel.size(); ++i) channel[i % length_] += channel[i];
      channel.resize(length_);
    }
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  for (std::vector<float>& channel : channels_) {
    for (float& sample : channel) sample *= 0.6F / peak;
  }
  return std::move(channels_);
}

}  // namespace zumel::content
