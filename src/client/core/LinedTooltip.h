// A tooltip of lines: an icon and a name above them, buttons below, and as high as they need.
// Items, skills, pets, mounts, gems and star souls fill it each in their own way.
//
//   begin(icon, name, color);
//   addLine("等级：3");
//   addPair("攻击：", "+8");
//   addButton("升级", [this] { advance(); });
//   finish();
#pragma once

#include "client/core/TooltipFrame.h"
#include "ui/UIConfig.h"

namespace zumel {

class Button;
class Label;
class Sprite;

class LinedTooltip : public TooltipFrame {
 protected:
  static constexpr double margin = 30;
  static constexpr double textWidth = frameWidth - 2 * margin;

  LinedTooltip(Core& core, std::string name);

  // Starts anew with no lines; buttons stay, as they were shown or hidden.
  void begin(const std::string& icon, std::string title, Color color = ColorConfig::white);
  // Lays out what has been added and opens the tooltip on top.
  void finish();
  // Lays out what has been added, where the tooltip stands.
  void layOut();

  void setTitle(std::string title);
  // A short text at the right of the title, such as a level.
  void setHeadNote(std::string text, Color color = ColorConfig::white);
  void addDivider();
  void addHeading(std::string text);
  void addLine(std::string text, Color color = ColorConfig::white);
  // A caption on the left and its value on the right, which the caller may rewrite later.
  Label& addPair(std::string caption, std::string value, Color color = ColorConfig::white);

  // The tutorial knows the buttons as "btn1", "btn2", ... in the order of their adding.
  Button& addButton(std::string caption, std::function<void()> handler);

 private:
  Sprite& icon_;
  Label& title_;
  Label& headNote_;
  Node& lines_;
  std::vector<Button*> buttons_;
  double filledHeight_ = 0;
};

}  // namespace zumel
