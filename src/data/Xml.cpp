/*
 * Loads XML files and searches them, with pugixml doing the parsing and the walk through the tree.
 */
#include "data/Xml.h"

#include "base/Log.h"

namespace zumel {

std::unique_ptr<pugi::xml_document> loadXml(const FileLookup& files, std::string_view path) {
  auto document = std::make_unique<pugi::xml_document>();
  const auto result = document->load_file(files.find(path).value_or("").c_str());
  if (result) return document;
  logMissing("XML file", fmt::format("{} ({})", path, result.description()));
  return nullptr;
}

pugi::xml_node findElement(pugi::xml_node root, std::string_view tag, const char* attribute,
                           std::string_view value) {
  // The search goes depth first and gives a null node when nothing matches. An absent attribute
  // reads as "", so asking for that value also matches elements without it.
  return root.find_node([&](pugi::xml_node node) {
    return node.name() == tag && (!attribute || node.attribute(attribute).value() == value);
  });
}

}  // namespace zumel
