/*
 * Gathers the jobs for all kinds of content in one Plan and then runs it into the output folder. A
 * source that is not a folder throws before any planning starts.
 */
#include "content/Builder.h"

#include "content/BitmapFonts.h"
#include "content/Effects.h"
#include "content/Figures.h"
#include "content/Music.h"
#include "content/Pictures.h"
#include "content/Tables.h"

namespace zumel::content {

size_t build(const fs::path& source, const fs::path& output) {
  if (!fs::is_directory(source)) throw ContentError("no source folder at " + source.string());
  Plan plan(source);
  const Templates templates(plan);

  planTables(plan);
  planPictures(plan, templates);
  planBitmapFonts(plan, templates);
  planEffects(plan, templates);
  planMusic(plan);
  planFigures(plan, templates);

  return plan.run(output);
}

}  // namespace zumel::content
