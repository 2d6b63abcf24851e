#include "content/Builder.h"

#include "base/Amf3.h"
#include "content/BitmapFonts.h"
#include "content/Music.h"
#include "content/Pictures.h"
#include "content/Tables.h"
#include "data/BattleRes.h"
#include "data/Compression.h"

namespace zumel::content {

size_t build(const fs::path& source, const fs::path& output) {
  if (!fs::is_directory(source)) throw ContentError("no source folder at " + source.string());
  Plan plan(source);
  const Templates templates(plan);

  planTables(plan);
  planPictures(plan, templates);
  planBitmapFonts(plan, templates);
  planMusic(plan);

  const std::string index =
      amf3::encode(Value::object({{"temp", Value::object()}, {"xml", Value::object()}}));
  plan.add(std::string(BattleRes::fileName), index, [index] { return deflateBytes(index); });

  return plan.run(output);
}

}  // namespace zumel::content
