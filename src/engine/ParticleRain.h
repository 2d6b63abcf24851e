// Drops that start on a line through the node, as wide as the stage, and fall along its negative y
// axis. Turning and stretching the node makes streaks of them.
#pragma once

#include <string>

#include "base/Random.h"
#include "engine/Node.h"

namespace zumel {

class Texture;

class ParticleRain : public NodeOf<ParticleRain> {
 public:
  struct Settings {
    int count;     // How many drops there are at most; they start evenly over one life.
    double speed;  // In the node's own units per second.
    double life;   // In seconds.
  };

  ParticleRain(Engine& engine, const std::string& path, Settings settings, Random random);

  const std::vector<Point>& drops() const { return drops_; }

 private:
  void advance();
  void draw(Canvas& canvas, const Paint& paint) const override;

  std::shared_ptr<const Texture> texture_;
  Settings settings_;
  Random random_;
  std::vector<Point> drops_;
  double untilNext_ = 0;
};

}  // namespace zumel
