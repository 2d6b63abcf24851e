// XML resources: map layouts and behaviour trees.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string_view>

#include "base/FileLookup.h"

namespace zumel {

// A file that is absent or malformed is reported as missing, with the reason, and gives nothing.
std::unique_ptr<pugi::xml_document> loadXml(const FileLookup& files, std::string_view path);

// The first element anywhere below `root` with this tag and, if one is named, this attribute value.
pugi::xml_node findElement(pugi::xml_node root, std::string_view tag,
                           const char* attribute = nullptr, std::string_view value = {});

}  // namespace zumel
