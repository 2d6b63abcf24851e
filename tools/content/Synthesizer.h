// Plays notes on a few simple instruments, into stereo samples.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace zumel::content {

struct Instrument;

class Synthesizer {
 public:
  static constexpr int sampleRate = 32000;
  using Channels = std::array<std::vector<float>, 2>;

  struct Voice {
    const Instrument& instrument;
    double loudness = 1;
    double pan = 0;
  };

  // Throws ContentError for a name that is none.
  static const Instrument& instrument(std::string_view name);

  explicit Synthesizer(double seconds);

  void play(const Voice& voice, double frequency, double start, double seconds);
  // With a little hall added, and as loud as it can safely be.
  Channels finish(bool loops) &&;

 private:
  size_t length_;
  Channels channels_;
};

}  // namespace zumel::content
