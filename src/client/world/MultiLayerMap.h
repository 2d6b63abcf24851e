// The scenery of a town or a battlefield: the layers "<root>/1", "<root>/2", ... from back to
// front. Each is a folder of numbered tiles with a "config.xml" that says where they lie.
#pragma once

#include <string>

#include "engine/Node.h"

namespace zumel {

class MultiLayerMap : public NodeOf<MultiLayerMap> {
 public:
  // Stands on its lower left corner and has the size of layer 1. A layer that cannot be read is
  // reported as missing and left out.
  MultiLayerMap(Engine& engine, const std::string& root, int layerNum);
  // From the layers' own folders, each ending in "/".
  MultiLayerMap(Engine& engine, const std::vector<std::string>& folders);
  // Takes its tiles out of the texture cache.
  ~MultiLayerMap() override;

 private:
  std::vector<std::string> resList_;
};

}  // namespace zumel
