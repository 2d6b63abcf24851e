/*
 * Breaks text into lines that fit a box, measures them and draws each as a texture of its own.
 * layOut() fills lines_ and textSize_ and sets the node's size from them. draw() walks down from
 * the top edge and hands each line to drawLine(), which renders it when first needed and keeps the
 * texture in the line. Laying out again replaces the lines and so drops their textures.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Utf8.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/SystemFont.h"

namespace zumel {
namespace {

constexpr size_t maxCharacters = 2000;

// Chinese breaks between any two characters, except before closing punctuation. Words stay whole.
bool canBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view closing = U"，。、！？：；）》」”…,.!?:;)% ";
  const auto inWord = [](char32_t c) { return c > U' ' && c < 0x80; };
  return closing.find(after) == std::u32string_view::npos && !(inWord(before) && inWord(after));
}

// The weights add up to 8, so this asks whether a weighted mean passes 96: pure green does with
// 1275 against 768, pure red does not with 510.
bool isLight(Color color) { return 2 * color.r + 5 * color.g + color.b > 8 * 96; }

}  // namespace

Label::Label(Engine& engine, int fontSize, std::string text) : NodeOf(engine), fontSize_(fontSize) {
  setText(std::move(text));
}

Label& Label::boxed(double width, double height, Align align) {
  box_ = {width, height};
  align_ = align;
  layOut();
  return *this;
}

Label& Label::clipped() {
  clipped_ = true;
  return *this;
}

Label& Label::outlined() {
  outlined_ = true;
  return *this;
}

void Label::layOut() {
  SystemFont& font = engine().font();
  const std::u32string all = utf8::decode(text()).substr(0, maxCharacters);
  lines_.clear();
  textSize_ = {};
  for (size_t begin = 0; begin < all.size();) {
    size_t end = begin;
    double width = 0;
    // A position of 0 means no break yet, since one is noted only past the line's first character.
    std::pair<size_t, double> lastBreak{};
    for (; end < all.size() && all[end] != U'\n'; ++end) {
      if (end > begin && canBreakBetween(all[end - 1], all[end])) lastBreak = {end, width};
      const double advance = font.advance(all[end], fontSize_);
      // The first character is taken even if it is wider than the box, or the loop would never
      // advance.
      if (box_.width > 0 && end > begin && width + advance > box_.width) {
        // In a box of 50 with characters 10 wide, "ab cdef" overflows at the e and goes back to
        // {3, 30}, so "cdef" starts the next line. Without a break the word is cut here.
        if (lastBreak.first) std::tie(end, width) = lastBreak;
        break;
      }
      width += advance;
    }
    lines_.push_back({all.substr(begin, end - begin), width});
    textSize_ = {std::max(textSize_.width, width), textSize_.height + font.lineHeight(fontSize_)};
    // Skips the line break itself. At the end of the text all[end] is the null terminator, so
    // nothing is added, and a final line break makes no empty line.
    begin = end + (all[end] == U'\n');
  }
  setSize({box_.width > 0 ? box_.width : textSize_.width,
           box_.height > 0 ? box_.height : textSize_.height});
}

void Label::draw(Canvas& canvas, const Paint& paint) const {
  double top = height();
  for (const Line& line : lines_) {
    const double lineHeight = textSize_.height / static_cast<double>(lines_.size());
    top -= lineHeight;
    // Here top is the line's lower edge: with a box of 50 and lines of 20 it runs 30, 10, -10, and
    // the third line is left out.
    if (clipped_ && box_.height > 0 && top < 0) break;
    drawLine(canvas, paint, line,
             {(width() - line.width) * slackBefore(align_), top, line.width, lineHeight});
  }
}

void Label::drawLine(Canvas& canvas, const Paint& paint, const Line& line, const Rect& area) const {
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * canvas.density())));
  const bool shadowed = !outlined_ && isLight(paint.color);
  const Color edgeColor = isLight(paint.color) ? Color{20, 10, 5} : Color{255, 240, 214};
  constexpr double shadowOpacity = 0.75;
  // The line and its edge are set in their own colours, since a picture that the renderer must
  // tint or fade costs several times a plain copy. A greyed line is greyed in white and tinted
  // then, as a picture is.
  const Color ink = paint.gray ? Color{} : paint.color;
  const Color edgeInk = paint.gray ? Color{} : edgeColor;
  SystemFont& font = engine().font();
  // renderedSize starts at 0 and pixelSize is at least 1, so the first draw renders. The edge goes
  // too, as it must match the new size.
  if (std::exchange(line.renderedSize, pixelSize) != pixelSize || line.ink != ink) {
    line.texture = font.render(line.characters, pixelSize, ink);
    line.ink = ink;
    line.edge = nullptr;
  }
  if (!line.texture) return;
  if ((outlined_ || shadowed) && (!line.edge || line.edgeInk != edgeInk)) {
    // A coloured shadow takes its opacity into the texture, a greyed one through its paint further
    // down, so that it is not applied twice.
    const double opacity = shadowed && !paint.gray ? shadowOpacity : 1;
    line.edge = font.render(line.characters, pixelSize, edgeInk, opacity);
    line.edgeInk = edgeInk;
  }

  // One pixel of the texture falls on one of the screen, however the two sizes were rounded.
  const Size pixels = line.texture->size();
  const Size size{pixels.width / canvas.density(), pixels.height / canvas.density()};
  const auto drawAt = [&](const Texture& texture, Point offset, const Paint& with) {
    canvas.draw(texture, {{}, pixels}, {area.center() - size.center() + offset, size}, with);
  };
  Paint face = paint, edge = paint;
  if (paint.gray) {
    edge.color = edgeColor;
    if (shadowed) edge.opacity *= shadowOpacity;
  } else {
    face.color = edge.color = {};
  }
  if (outlined_ && line.edge) {
    for (const Point offset : {Point{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {1, -1}})
      drawAt(*line.edge, offset, edge);
  } else if (shadowed && line.edge) {
    drawAt(*line.edge, {1, -1}, edge);
  }
  drawAt(*line.texture, {}, face);
}

}  // namespace zumel
