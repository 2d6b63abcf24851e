/*
 * Splits a picture into boxes around its visible pixels by cutting it at bands of empty rows and
 * columns in turn. Each pass works on the pieces of the one before, reading only the alpha. Small
 * pictures skip the search, and the pieces are given up for the whole picture when they would save
 * too little.
 */
#include "engine/Islands.h"

#include "engine/Sdl.h"

namespace zumel {
namespace {

constexpr int smallPicture = 256 * 256;
constexpr size_t maxIslands = 256;
constexpr double worthKeepingWhole = 0.8;
constexpr int minGap = 4;  // Leaves a transparent pixel on either side, for smooth scaling.

enum class Axis { Rows, Columns };

// Whether each row, or each column, of the area shows anything.
std::vector<uint32_t> shadowOf(const SDL_Surface& picture, const SDL_Rect& area, Axis axis) {
  std::vector<uint32_t> shadow(axis == Axis::Rows ? area.h : area.w);
  for (int y = 0; y < area.h; ++y) {
    // The pitch is in bytes, so a quarter of it is the step between rows in pixels.
    const uint32_t* row =
        static_cast<uint32_t*>(picture.pixels) + (area.y + y) * picture.pitch / 4 + area.x;
    // Alpha bytes are OR-ed together, so an entry stays 0 only if its whole row or column is
    // transparent.
    for (int x = 0; x < area.w; ++x) shadow[axis == Axis::Rows ? y : x] |= row[x] >> 24;
  }
  return shadow;
}

// Cuts each area into strips wherever enough empty rows, or columns, lie together.
std::vector<SDL_Rect> cut(const SDL_Surface& picture, const std::vector<SDL_Rect>& areas,
                          Axis axis) {
  std::vector<SDL_Rect> strips;
  for (const SDL_Rect& area : areas) {
    const std::vector<uint32_t> shadow = shadowOf(picture, area, axis);
    const auto length = static_cast<int>(shadow.size());
    for (int first = 0; first < length; ++first) {
      if (!shadow[first]) continue;
      int last = first;
      for (int i = first; i < length && i <= last + minGap; ++i) last = shadow[i] ? i : last;
      const int begin = std::max(0, first - 1);
      const int extent = std::min(length, last + 2) - begin;
      strips.push_back(axis == Axis::Rows ? SDL_Rect{area.x, area.y + begin, area.w, extent}
                                          : SDL_Rect{area.x + begin, area.y, extent, area.h});
      first = last;
    }
  }
  return strips;
}

}  // namespace

std::vector<Rect> findIslands(const SDL_Surface& picture) {
  const Rect whole{0, 0, picture.w, picture.h};
  if (whole.width * whole.height <= smallPicture) return {whole};

  std::vector<SDL_Rect> areas{{0, 0, picture.w, picture.h}};
  // The second round finds gaps that ran across only part of the picture until the first had
  // parted the neighbours.
  for (const Axis axis : {Axis::Rows, Axis::Columns, Axis::Rows, Axis::Columns}) {
    std::vector<SDL_Rect> finer = cut(picture, areas, axis);
    // A pass that yields too many pieces is dropped, and the coarser areas before it stand.
    if (finer.size() > maxIslands) break;
    areas = std::move(finer);
  }

  std::vector<Rect> islands;
  double kept = 0;
  for (const SDL_Rect& area : areas) {
    islands.emplace_back(area.x, area.y, area.w, area.h);
    kept += area.w * area.h;
  }
  // A large picture with nothing visible gives an empty list.
  return kept > worthKeepingWhole * whole.width * whole.height ? std::vector{whole} : islands;
}

}  // namespace zumel
