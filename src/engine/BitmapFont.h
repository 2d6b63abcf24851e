// A font whose glyphs are cut from one picture, as a ".fnt" file in text form describes them.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "base/FileLookup.h"
#include "engine/Geometry.h"

namespace zumel {

struct BitmapFont {
  struct Glyph {
    Rect rect;
    Point offset;  // From the pen, at the top of the line, with y growing downwards.
    double advance = 0;
  };

  // A file that cannot be read is reported as missing and gives a font without glyphs.
  BitmapFont(const FileLookup& files, const std::string& path);

  std::string picture;
  double lineHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace zumel
