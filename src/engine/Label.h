// Text in the system font, white unless coloured, and crisp at any size of the window. Light text
// casts a slight shadow, so that it can be read on light ground too.
#pragma once

#include "engine/Text.h"

namespace zumel {

class Texture;

enum class Align { Left, Center, Right };

// The share of the spare width that lies to the left of the text.
constexpr double slackBefore(Align align) { return static_cast<int>(align) / 2.0; }

class Label : public NodeOf<Label, Text> {
 public:
  Label(Engine& engine, int fontSize, std::string text = "");

  // Wraps the text within a box, from its top, and gives the label the box's size. With a height
  // of 0 the box is as high as its lines; otherwise lines that do not fit run on below it.
  Label& boxed(double width, double height = 0, Align align = Align::Left);
  // Draws only the lines that fit in a box of fixed height, for text that something stands under.
  Label& clipped();
  // An edge all round, for text that stands on scenery: dark for light text, pale for dark.
  Label& outlined();

  int fontSize() const { return fontSize_; }
  // What the lines themselves take up, whatever the box.
  Size textSize() const { return textSize_; }

 private:
  struct Line {
    std::u32string characters;
    double width = 0;
    // Set in the colours in which they are drawn: the line's, and its edge's or shadow's.
    mutable std::shared_ptr<const Texture> texture, edge;
    mutable int renderedSize = 0;
    mutable Color ink, edgeInk;
  };

  void layOut() override;
  void draw(Canvas& canvas, const Paint& paint) const override;
  void drawLine(Canvas& canvas, const Paint& paint, const Line& line, const Rect& area) const;

  int fontSize_;
  Size box_;
  Size textSize_;
  Align align_ = Align::Center;
  bool outlined_ = false;
  bool clipped_ = false;
  std::vector<Line> lines_;
};

}  // namespace zumel
