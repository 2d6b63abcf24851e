// What a map of layers needs loaded ahead: the town's loader and a fight's both ask here, and
// `MultiLayerMap` then draws the same tiles.
#pragma once

#include <string>
#include <vector>

namespace zumel {

class FileLookup;

namespace MapService {

// The paths of the tiles of layers 1 to `layerNum` under `root`, in layer and tile order. It reads
// the layers' layouts as the map itself does, in MultiLayerMap.cpp.
std::vector<std::string> getMultiLayerResList(const FileLookup& files, const std::string& root,
                                              int layerNum);

}  // namespace MapService
}  // namespace zumel
