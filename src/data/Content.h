// A content folder, opened: its files, its design data and its resource index.
#pragma once

#include <optional>

#include "base/FileLookup.h"
#include "data/BattleRes.h"
#include "data/ResLogic.h"
#include "data/Template.h"

namespace zumel {

class Content {
 public:
  // What the constructor reads. A window's first screen, the login, shows no figure, so a client
  // can show it before it reads the resource index, which takes longer than the rest together.
  enum class Reading {
    whole,
    // The files and the design data; the resource index waits for readIndex(), or for whoever
    // asks for it first. For a content that one thread uses.
    allButIndex,
  };

  // Throws StartupError, naming what is missing or damaged.
  explicit Content(const std::filesystem::path& folder, Reading reading = Reading::whole);
  Content(const Content&) = delete;

  // Reads the resource index unless that has been done. Throws StartupError when it is damaged.
  void readIndex() const;
  // These read the index first if readIndex() has not been called.
  const BattleRes& battleRes() const { return index().battleRes; }
  const ResLogic& resLogic() const { return index().resLogic; }

  FileLookup files;
  Template templates{files.require(Template::fileName)};

 private:
  struct Index {
    Index(const FileLookup& files, const Template& templates)
        : battleRes(files), resLogic(templates, battleRes) {}

    BattleRes battleRes;
    ResLogic resLogic;
  };

  const Index& index() const;

  mutable std::optional<Index> index_;
};

}  // namespace zumel
