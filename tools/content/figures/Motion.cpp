/*
 * Turns the written poses into key poses once, in the constructor, and then blends them for a
 * requested frame. Named poses are expanded while reading, so sampling works on plain channel and
 * look maps. Sampling finds the two keys around the frame and joins them with a cubic whose end
 * slopes come from the neighbouring keys.
 */
#include "content/figures/Motion.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "base/NumberText.h"
#include "content/Plan.h"

namespace zumel::content {
namespace {

constexpr int maxDepth = 16;

// Nested poses write into the same `pose`, so a word after a name overrides what that name set.
void readPose(const std::string& text, const Value& namedPoses, Pose& pose, int depth = 0) {
  // Cycles are caught by depth alone, so a chain of more than 16 nested names throws too.
  if (depth > maxDepth) throw ContentError("a pose refers to itself");
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const size_t colon = word.find(':');
    if (colon == std::string::npos) {
      if (!namedPoses.has(word)) throw ContentError("no pose " + word);
      readPose(namedPoses[word].text(), namedPoses, pose, depth + 1);
    } else if (const auto number = parseNumber(word.substr(colon + 1))) {
      pose.channels[word.substr(0, colon)] = *number;
    } else {
      pose.looks[word.substr(0, colon)] = word.substr(colon + 1);
    }
  }
}

}  // namespace

double Pose::operator[](const std::string& channel) const {
  if (const auto found = channels.find(channel); found != channels.end()) return found->second;
  // Rest is 1 for opacity and scale, 0 for angles and offsets: "arm.sx" gives 1, "hip.y" 0.
  return channel.ends_with(".o") || channel.find(".s") != std::string::npos ? 1 : 0;
}

Motion::Motion(const Value& keys, const Value& namedPoses, int period) {
  for (const auto& [frame, text] : keys.map()) {
    readPose(text.text(), namedPoses, keys_.emplace_back(KeyPose{Value(frame).number(), {}}).pose);
  }
  // `at` relies on there being at least one key.
  if (keys_.empty()) keys_.push_back({0, {}});
  if (period > 0) {
    // The laps before and after give the seam the same slope from both sides.
    for (const auto lap = std::exchange(keys_, {}); const int start : {-period, 0, period}) {
      for (const KeyPose& key : lap) keys_.push_back({start + key.frame, key.pose});
    }
  }
}

// The harmonic mean of the slopes on either side, with which no channel overshoots its keys.
double Motion::slope(size_t key, const std::string& channel) const {
  const auto after = [&](size_t i) {
    return (keys_[i + 1].pose[channel] - keys_[i].pose[channel]) /
           (keys_[i + 1].frame - keys_[i].frame);
  };
  const double in = after(key == 0 ? key : key - 1);
  const double out = after(key + 1 == keys_.size() ? key - 1 : key);
  // Slopes 2 and 6 give 3; a turning point or a flat side gives 0.
  return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

Pose Motion::at(double frame) const {
  // The binary search needs keys in ascending frames. Frames are not wrapped by the period;
  // outside the keys the end pose holds.
  const size_t next = std::ranges::upper_bound(keys_, frame, {}, &KeyPose::frame) - keys_.begin();
  if (next == 0) return keys_.front().pose;
  if (next == keys_.size()) return keys_.back().pose;

  const KeyPose &from = keys_[next - 1], &to = keys_[next];
  const double span = to.frame - from.frame, t = (frame - from.frame) / span;
  Pose pose = from.pose;
  // Adds channels that `to` alone names; they start from rest.
  pose.channels.insert(to.pose.channels.begin(), to.pose.channels.end());
  for (auto& [channel, value] : pose.channels) {
    const double start = from.pose[channel], change = to.pose[channel] - start;
    const double bend = (1 - t) * slope(next - 1, channel) - t * slope(next, channel);
    // A cubic Hermite curve: `bend` vanishes at both keys and sets the slopes there.
    value = start + change * t * t * (3 - 2 * t) + bend * span * t * (1 - t);
  }
  return pose;
}

}  // namespace zumel::content
