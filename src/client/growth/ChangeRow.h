// A line of what an equipment is now, an arrow, and what it will be: the right side's value may
// have a colour of its own. Its position is the arrow's.
#pragma once

#include "engine/Label.h"
#include "ui/UIConfig.h"

namespace zumel {

class ChangeRow : public NodeOf<ChangeRow> {
 public:
  explicit ChangeRow(Engine& engine, double halfWidth = 170, int fontSize = 20);

  // The right side is `caption` followed by `value`.
  void set(std::string left, std::string caption, std::string value,
           Color valueColor = ColorConfig::green);
  void setLeftColor(Color color) { left_.setColor(color); }
  void setCaptionColor(Color color) { caption_.setColor(color); }

 private:
  Label& left_;
  Label& caption_;
  Label& value_;
};

}  // namespace zumel
