// A content folder, opened: its files, its design data and its resource index.
#pragma once

#include "base/FileLookup.h"
#include "data/BattleRes.h"
#include "data/ResLogic.h"
#include "data/Template.h"

namespace zumel {

struct Content {
  // Throws StartupError, naming what is missing.
  explicit Content(const std::filesystem::path& folder) : files(folder) {}

  FileLookup files;
  Template templates{files.require(Template::fileName)};
  BattleRes battleRes{files};
  ResLogic resLogic{templates, battleRes};
};

}  // namespace zumel
