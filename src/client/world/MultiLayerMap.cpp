/*
 * Builds scenery from numbered layer folders and lists the tile files that it needs. Both tasks go
 * through readLayout, so the files loaded ahead are the ones drawn later. A map keeps its tiles'
 * paths, to take their textures out of the cache when it is destroyed.
 */
#include "client/world/MultiLayerMap.h"

#include <fmt/format.h>

#include "client/world/MapService.h"
#include "data/PathConfig.h"
#include "data/Xml.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace zumel {
namespace {

struct Layout {
  struct Tile {
    std::string path;
    Point corner;
  };

  Size size;
  std::vector<Tile> tiles;
};

// For a root "a" and two layers this gives "a/1/" and "a/2/". The closing slash is needed, as
// readLayout appends file names directly.
std::vector<std::string> layerFolders(const std::string& root, int layerNum) {
  std::vector<std::string> folders;
  for (int layer = 1; layer <= layerNum; ++layer)
    folders.push_back(fmt::format("{}/{}/", root, layer));
  return folders;
}

Layout readLayout(const FileLookup& files, const std::vector<std::string>& folders) {
  Layout layout;
  for (const std::string& folder : folders) {
    const auto xml = loadXml(files, folder + "config.xml");
    if (!xml) continue;

    // Only the first folder sets the size. If its config cannot be read, the size keeps its
    // default, even when later layers load.
    if (folder == folders.front()) {
      const pugi::xml_node config = findElement(*xml, "config");
      layout.size = {config.attribute("width").as_double(), config.attribute("height").as_double()};
    }
    // The first gap in the numbers ends the layer.
    for (int number = 0;; ++number) {
      const std::string index = std::to_string(number);
      // Tiles are found by their "index" attribute, so their order in the file does not matter.
      // With 0, 1 and 3 present, the search fails at 2 and tile 3 is never reached.
      const pugi::xml_node tile = findElement(*xml, "tile", "index", index);
      if (!tile) break;
      layout.tiles.push_back({folder + index + PathConfig::imageFormat,
                              {tile.attribute("x").as_double(), tile.attribute("y").as_double()}});
    }
  }
  return layout;
}

}  // namespace

MultiLayerMap::MultiLayerMap(Engine& engine, const std::string& root, int layerNum)
    : MultiLayerMap(engine, layerFolders(root, layerNum)) {}

MultiLayerMap::MultiLayerMap(Engine& engine, const std::vector<std::string>& folders)
    : NodeOf(engine) {
  const Layout layout = readLayout(engine.files(), folders);
  anchored(0, 0).setSize(layout.size);
  for (const auto& [path, corner] : layout.tiles) {
    // Sprites are added in layout order, so those of later layers lie over earlier ones.
    add<Sprite>(path).anchored(0, 0).at(corner);
    resList_.push_back(path);
  }
}

MultiLayerMap::~MultiLayerMap() {
  // This works by path, so another user of the same tiles loses the cached textures too.
  for (const std::string& path : resList_) engine().textures().remove(path);
}

std::vector<std::string> MapService::getMultiLayerResList(const FileLookup& files,
                                                          const std::string& root, int layerNum) {
  std::vector<std::string> paths;
  for (const auto& tile : readLayout(files, layerFolders(root, layerNum)).tiles) {
    paths.push_back(tile.path);
  }
  return paths;
}

}  // namespace zumel
