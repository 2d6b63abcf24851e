#include "content/figures/Animation.h"

#include <fmt/format.h>

namespace zumel::content {
namespace {

constexpr int maxTextureWidth = 2048;

Box boundsOf(const Frame& frame) {
  Box box;
  for (const Piece& piece : frame) box.include(piece.bounds());
  return box;
}

// In whole pixels, with a clear one all round so that no frame bleeds into its neighbour.
Box cellOf(const std::vector<Frame>& frames) {
  Box box;
  for (const Frame& frame : frames) box.include(boundsOf(frame));
  if (box.empty()) box.include(Point{});
  return {std::floor(box.left) - 2, std::floor(box.top) - 2, std::ceil(box.right) + 2,
          std::ceil(box.bottom) + 2};
}

// The most that leave no cell of the grid unused.
int columnsFor(int count, int width) {
  int columns = std::clamp(maxTextureWidth / width, 1, count);
  while (count % columns != 0) --columns;
  return columns;
}

Value toRect(Box box, const Box& cell) {
  if (box.empty()) box = {cell.left, cell.top, cell.left, cell.top};
  return Value::object({{"x1", std::round(box.left - cell.left)},
                        {"y1", std::round(box.top - cell.top)},
                        {"x2", std::round(box.right - cell.left)},
                        {"y2", std::round(box.bottom - cell.top)}});
}

// A blow covers all that it sweeps, and from there to the striker's feet, so that it misses neither
// a short enemy nor one who stands too close. The wind-up behind the striker's back hurts nobody.
Box blowOf(const Frame& striking, bool around) {
  Box box = boundsOf(striking);
  if (box.empty()) return box;
  box.include(Point{});
  if (around) box.right = std::max(box.right, -box.left);
  box.left = around ? -box.right : 0;
  return box;
}

}  // namespace

std::string Animation::fingerprint() const {
  std::string text = fmt::format("{} {} {}", live.first, live.last, strikesAround);
  const auto add = [&](const Frame& frame) {
    for (const Piece& piece : frame) {
      const auto [a, b, c, d, e, f] = piece.transform;
      text += fmt::format("{} {} {} {} {} {} {} {},", piece.cutout->hash(), a, b, c, d, e, f,
                          piece.opacity);
    }
    text += ';';
  };
  std::ranges::for_each(frames, add);
  std::ranges::for_each(solid, add);
  add(striking);
  return std::to_string(std::hash<std::string>{}(text));
}

Image Animation::texture() const {
  const Box cell = cellOf(frames);
  const int width = cell.right - cell.left, height = cell.bottom - cell.top;
  const int count = frames.size(), columns = columnsFor(count, width);
  Image image(columns * width, count / columns * height);
  for (int n = 0; n < count; ++n) {
    const int column = n % columns, row = n / columns;
    const Transform toCell{.e = column * width - cell.left, .f = row * height - cell.top};
    for (const Piece& piece : frames[n]) {
      piece.cutout->paste(image, toCell * piece.transform, piece.opacity);
    }
  }
  return image;
}

Value Animation::record() const {
  const Box cell = cellOf(frames), blow = blowOf(striking, strikesAround);
  Value hitRects, attackRects;
  for (size_t n = 0; n < frames.size(); ++n) {
    hitRects.push(toRect(n < solid.size() ? boundsOf(solid[n]) : Box{}, cell));
    attackRects.push(toRect(live.contains(n) ? blow : Box{}, cell));
  }
  return Value::object({{"hitRect", hitRects},
                        {"attRect", attackRects},
                        {"position", Value::object({{"x", -cell.left}, {"y", -cell.top}})},
                        {"spriteWidth", cell.right - cell.left},
                        {"spriteHeight", cell.bottom - cell.top}});
}

}  // namespace zumel::content
