// The frames of a ".plist" sprite sheet: rectangles, by name, of the picture that lies beside it.
#pragma once

#include <map>
#include <string>

#include "engine/Geometry.h"

namespace zumel {

class FileLookup;

struct SpriteSheet {
  // A file that cannot be read is reported as missing, and gives a sheet without frames.
  SpriteSheet(const FileLookup& files, const std::string& path);

  std::string picture;
  std::map<std::string, Rect> frames;
};

}  // namespace zumel
