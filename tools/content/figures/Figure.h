// A figure: cut-outs on a skeleton, and the actions that pose it. "content/README.md" describes its
// sources.
#pragma once

#include "content/Templates.h"
#include "content/figures/Cutout.h"
#include "content/figures/Motion.h"

namespace zumel::content {

enum class Layer { Body, Weapon, Effect };

// A cut-out in its place, relative to the figure's foot point.
struct Piece {
  std::string name;  // A bone's, or "trail" or "effect".
  Layer layer;
  std::shared_ptr<const Cutout> cutout;
  Transform transform;
  double opacity = 1;

  Box bounds() const { return cutout->bounds(transform); }
};

// From back to front.
using Frame = std::vector<Piece>;

class Figure {
 public:
  // From "figures/<name>.json".
  Figure(const Plan& plan, const Templates& templates, const std::string& name);

  // With all that it inherits.
  const Value& description() const { return description_; }

  // Each frame of an action, holding the weapon of the given number.
  std::vector<Frame> perform(const std::string& actionName, int weapon = 1);

 private:
  Transform place(const std::string& bone, const Pose& pose) const;
  double inheritedAngle(const std::string& bone, const Pose& pose) const;
  Frame dress(const Pose& pose);
  std::shared_ptr<const Cutout> part(const std::string& bone, const std::string& look);
  Piece trail(const Motion& motion, double from, double to) const;
  Piece effect(const Value& settings, double progress) const;

  const Templates& templates_;
  Value description_;
  double scale_;
  std::map<std::string, std::string> art_;
  std::map<std::string, std::shared_ptr<const Cutout>> parts_;
};

// A frame as a piece of SVG, which stays sharp at any size.
std::string toSvg(const Frame& frame);

// The first and last frame of a range such as [3, 5]; one that is absent holds no frame.
struct FrameRange {
  explicit FrameRange(const Value& range)
      : first(range.at(0).integer()), last(range.at(1).integer(-1)) {}

  bool contains(int frame) const { return first <= frame && frame <= last; }

  int first, last;
};

}  // namespace zumel::content
