// What every node that shows a text has in common, whichever font it uses.
#pragma once

#include <string>

#include "engine/Node.h"

namespace zumel {

class Text : public Node {
 public:
  using Node::Node;

  const std::string& text() const { return text_; }
  // The node's size is right as soon as this returns.
  void setText(std::string text);

 protected:
  virtual void layOut() = 0;

 private:
  std::string text_;
};

}  // namespace zumel
