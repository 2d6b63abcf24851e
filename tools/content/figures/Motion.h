// Poses, and the smooth passage from one key pose to the next. A pose is written as words, of which
// later ones win:
//
//   ready          everything that the pose of this name says
//   arm:-80        a bone's angle, clockwise
//   hip.y:4        its offset (x, y), scale (s, sx, sy) or opacity (o)
//   head:hurt      its look, which holds until the next key
#pragma once

#include <map>
#include <string>

#include "base/Value.h"

namespace zumel::content {

struct Pose {
  std::map<std::string, double> channels;
  std::map<std::string, std::string> looks;

  // A channel that the pose leaves out is at rest.
  double operator[](const std::string& channel) const;
};

class Motion {
 public:
  // `keys` holds a pose for some of the frames, and `namedPoses` those that they may refer to.
  // A motion with a `period` leads back into its first key after that many frames.
  Motion(const Value& keys, const Value& namedPoses, int period = 0);

  Pose at(double frame) const;

 private:
  struct KeyPose {
    double frame;
    Pose pose;
  };

  double slope(size_t key, const std::string& channel) const;

  std::vector<KeyPose> keys_;
};

}  // namespace zumel::content
