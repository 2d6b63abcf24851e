// The ways in which a button, a tab or a menu item draws the eye: a count, a hint mark, a shine and
// a shake. Each call may be repeated freely. Whoever holds only an anchor's node gets here by
// dynamic_cast<Attention*>.
#pragma once

#include "engine/Node.h"

namespace zumel {

class Attention {
 public:
  // Hidden for a count of 0 or less.
  void showNum(int count);
  void showMark(bool shown);
  void shine(bool shining = true);
  void shake(bool shaking = true);

  int num() const { return count_; }
  bool marked() const { return static_cast<bool>(hint_); }
  bool shining() const { return static_cast<bool>(shine_); }

 protected:
  explicit Attention(Node& host) : host_(host) {}
  ~Attention() = default;

  // In the host's space.
  virtual Point badgePosition() const = 0;
  virtual Point shinePosition() const { return host_.size().center() + Point{40, 0}; }

 private:
  Node& host_;
  int count_ = 0;
  NodeRef<> badge_, hint_, shine_;
  Node::ActionId swing_ = Node::ActionId::None;
};

}  // namespace zumel
