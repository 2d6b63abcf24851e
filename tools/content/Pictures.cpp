/*
 * Plans pictures and XML files from templates. Expansion happens while planning, because the
 * expanded text serves as the job's inputs: a change in a template remakes just those pictures
 * whose text it alters. Only the drawing of the SVG is left to the jobs.
 */
#include "content/Pictures.h"

#include "content/Figures.h"
#include "content/Image.h"

namespace zumel::content {
namespace {

// Puts the file's name on any complaint about its text.
std::string expanding(const fs::path& file, const std::function<std::string()>& expand) {
  try {
    return expand();
  } catch (const ContentError& error) {
    throw ContentError(file.string() + ": " + error.what());
  }
}

// The name has lost its ".svg" by now, so "x.jpg" stays as it is and "x" becomes "x.png". The
// source is called before this returns, so it may refer to the caller's locals.
void planPicture(Plan& plan, const fs::path& name, const std::function<std::string()>& source) {
  const std::string output = name.extension() == ".jpg" ? name.string() : name.string() + ".png";
  const std::string svg = expanding(name, source);
  plan.add(output, svg, [svg, output] { return Image::fromSvg(svg).encode(output); });
}

}  // namespace

void planPictures(Plan& plan, const Templates& templates) {
  for (const fs::path& file : plan.list("res", ".svg")) {
    planPicture(plan, fs::path(file).replace_extension(),
                [&] { return templates.expand(plan.read(file), {}); });
  }
  for (const fs::path& file : plan.list("res", "pictures.json")) {
    for (const Value manifest = plan.readJson(file); const Value& family : manifest.list()) {
      for (const auto& [name, own] : family["pictures"].map()) {
        Value variables = merged(family, own);
        planPicture(plan, file.parent_path() / name, [&] {
          // Walks a copy, since the loop replaces values in variables.
          for (const Value given = variables; const auto& [key, value] : given.map()) {
            if (key.starts_with("figure") && value.isMap()) {
              variables.set(key, drawFigure(plan, templates, value));
            }
          }
          // Read after merging, so a picture may choose another template than its family.
          return templates.instantiate(variables["template"].text(), variables);
        });
      }
    }
  }
  for (const fs::path& file : plan.list("res", ".xml")) {
    const std::string xml = expanding(file, [&] { return templates.expand(plan.read(file), {}); });
    plan.add(file, xml, [xml] { return xml; });
  }
}

}  // namespace zumel::content
