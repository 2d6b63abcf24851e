/*
 * Turns each effect manifest into a sheet of frames and a property list that says where each frame
 * lies. The drawings are instantiated while planning and serve as inputs; only rendering them is
 * left to the job.
 */
#include "content/Effects.h"

#include <fmt/format.h>

#include <cmath>

#include "content/Image.h"

namespace zumel::content {
namespace {

constexpr std::string_view suffix = ".effect.json";

void planEffect(Plan& plan, const Templates& templates, const fs::path& file) {
  Value variables = plan.readJson(file);
  const int count = variables["frames"].integer();
  const int width = variables["w"].integer(), height = variables["h"].integer();
  if (count < 1 || width < 1 || height < 1) {
    throw ContentError(file.string() + ": \"frames\", \"w\" and \"h\" must be positive");
  }
  const fs::path base = file.parent_path() / file.stem().stem();
  const int columns = static_cast<int>(std::ceil(std::sqrt(count)));

  std::vector<std::string> drawings;
  std::string frames;
  for (int i = 0; i < count; ++i) {
    // t starts at 0 and stays below 1: four frames get 0, 0.25, 0.5 and 0.75.
    variables.set("frame", i).set("t", static_cast<double>(i) / count);
    drawings.push_back(templates.instantiate(variables["template"].text(), variables));
    // Doubled braces print as single ones. Frame names count from 1, padded to four digits unless
    // "simple" is set.
    frames += fmt::format(
        "<key>{}{:0{}}.png</key><dict><key>frame</key>"
        "<string>{{{{{},{}}},{{{},{}}}}}</string></dict>\n",
        base.filename().string(), i + 1, variables["simple"].truthy() ? 1 : 4, i % columns * width,
        i / columns * height, width, height);
  }
  const std::string plist =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<plist version=\"1.0\"><dict><key>frames</key><dict>\n" +
      frames + "</dict></dict></plist>\n";

  plan.add({{base.string() + ".plist", base.string() + ".png"},
            fmt::format("{}{}", plist, fmt::join(drawings, "")),
            [=] {
              // Rows are rounded up: 5 frames give 3 columns and (5 + 2) / 3 = 2 rows. Drawing
              // must use the same cell formula as the property list.
              Image sheet(columns * width, (count + columns - 1) / columns * height);
              for (int i = 0; i < count; ++i) {
                sheet.draw(Image::fromSvg(drawings[i]), i % columns * width, i / columns * height);
              }
              return std::vector{plist, sheet.encode()};
            }});
}

}  // namespace

void planEffects(Plan& plan, const Templates& templates) {
  for (const fs::path& file : plan.list("res", suffix)) planEffect(plan, templates, file);
}

}  // namespace zumel::content
