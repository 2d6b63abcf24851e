/*
 * Builds the resource index once, at construction or on first use.
 */
#include "data/Content.h"

namespace zumel {

Content::Content(const std::filesystem::path& folder, Reading reading) : files(folder) {
  if (reading == Reading::whole) readIndex();
}

void Content::readIndex() const { index(); }

const Content::Index& Content::index() const {
  // If reading throws, index_ stays empty and the next call tries again.
  if (!index_) index_.emplace(files, templates);
  return *index_;
}

}  // namespace zumel
