/*
 * Reads a property list with pugixml and keeps, under each frame's name, the rectangle written
 * there as text such as "{{2,4},{30,40}}".
 */
#include "engine/SpriteSheet.h"

#include <cstdio>
#include <pugixml.hpp>

#include "base/FileLookup.h"
#include "base/Log.h"

namespace zumel {
namespace {

// In a property list, each value follows its key.
pugi::xml_node member(pugi::xml_node dict, std::string_view key) {
  for (const pugi::xml_node candidate : dict.children("key")) {
    if (candidate.child_value() == key) return candidate.next_sibling();
  }
  // pugixml lets an empty node be queried: it has no children and its text is "". Callers can
  // therefore chain lookups without checking for a missing key.
  return {};
}

}  // namespace

SpriteSheet::SpriteSheet(const FileLookup& files, const std::string& path)
    : picture(std::filesystem::path(path).replace_extension(".png")) {
  pugi::xml_document document;
  const auto file = files.find(path);
  if (!file || !document.load_file(file->c_str())) {
    logMissing("sprite sheet", path);
    return;
  }
  const pugi::xml_node all = member(document.child("plist").child("dict"), "frames");
  for (const pugi::xml_node name : all.children("key")) {
    const char* text = member(name.next_sibling(), "frame").child_value();
    Rect rect;
    // A frame is added only when all four numbers parse; any other entry is skipped.
    if (std::sscanf(text, "{{%lf,%lf},{%lf,%lf}}", &rect.x, &rect.y, &rect.width, &rect.height) ==
        4) {
      frames[name.child_value()] = rect;
    }
  }
}

}  // namespace zumel
