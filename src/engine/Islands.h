// Finds the parts of a picture that hold anything. A grid of animation frames is mostly empty,
// since every cell is as large as the widest swing, so keeping only these saves most of its memory.
#pragma once

#include <vector>

#include "engine/Geometry.h"

struct SDL_Surface;

namespace zumel {

// Rectangles that do not overlap and, between them, cover every visible pixel of a picture in
// ARGB8888. They are parted only through transparent pixels, so that drawing them leaves no seam.
// A picture that is small, or would gain little, is one island.
std::vector<Rect> findIslands(const SDL_Surface& picture);

}  // namespace zumel
