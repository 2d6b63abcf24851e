/*
 * Parses the text form of a font description line by line, taking the line height, the picture's
 * path and the glyphs by character code; other lines are skipped.
 */
#include "engine/BitmapFont.h"

#include <sstream>

#include "base/Log.h"
#include "base/NumberText.h"

namespace zumel {
namespace {

// The value of ` name=value` or ` name="value"` in a line.
std::string_view field(std::string_view line, const std::string& name) {
  // The space and the equals sign keep "x" from matching inside "xoffset"; the 2 below counts
  // both.
  const size_t start = line.find(' ' + name + '=');
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start + name.size() + 2);
  return line.starts_with('"') ? line.substr(1, line.find('"', 1) - 1)
                               : line.substr(0, line.find(' '));
}

}  // namespace

BitmapFont::BitmapFont(const FileLookup& files, const std::string& path) {
  std::istringstream lines(files.read(path).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const auto number = [&](const char* name) {
      return parseNumber(field(line, name)).value_or(0);
    };
    // The space after each tag matters: without it, a "chars" line would pass for a "char" line.
    if (line.starts_with("common ")) {
      lineHeight = number("lineHeight");
    } else if (line.starts_with("page ")) {
      // The picture is named relative to the font file's own folder.
      picture = std::filesystem::path(path).replace_filename(field(line, "file"));
    } else if (line.starts_with("char ")) {
      glyphs[toInt(number("id"))] = {{number("x"), number("y"), number("width"), number("height")},
                                     {number("xoffset"), number("yoffset")},
                                     number("xadvance")};
    }
  }
  if (glyphs.empty()) logMissing("bitmap font", path);
}

}  // namespace zumel
