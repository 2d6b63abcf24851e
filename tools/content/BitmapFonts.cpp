/*
 * Finds the font manifests and plans one job for each, which yields a text description and a sheet
 * of glyphs drawn with Pango and Cairo. Colours and characters are settled while planning, because
 * they belong to the job's inputs. The job itself works only on copies of these values.
 */
#include "content/BitmapFonts.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <set>

#include "base/Utf8.h"
#include "content/Image.h"
#include "content/Owned.h"

namespace zumel::content {
namespace {

struct Style {
  int size = 0;
  int outlineWidth = 0;
  PangoColor top{}, bottom{}, outline{};
};

PangoColor parseColor(const std::string& text) {
  PangoColor color{};
  if (!pango_color_parse(&color, text.c_str())) throw ContentError("no colour: " + text);
  return color;
}

// The set drops duplicates and keeps the characters in code order, so the result does not depend
// on the order of the files. Control characters such as line breaks fall below the ASCII range and
// are left out.
std::u32string charactersOf(const Plan& plan, const Value& folders) {
  std::set<char32_t> characters;
  for (char32_t c = ' '; c <= '~'; ++c) characters.insert(c);
  for (const Value& folder : folders.list()) {
    for (const fs::path& file : plan.list(folder.text(), "")) {
      for (const char32_t c : utf8::decode(plan.read(file))) {
        if (c > '~') characters.insert(c);
      }
    }
  }
  return {characters.begin(), characters.end()};
}

void paintPath(cairo_t* cairo, const Style& style, double top) {
  constexpr double full = 65535;
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  // A stroke lies half on each side of the path, so double the width leaves outlineWidth outside
  // the glyph. The inner half is painted over below, which is why the outline comes first.
  cairo_set_line_width(cairo, 2 * style.outlineWidth);
  cairo_set_source_rgb(cairo, style.outline.red / full, style.outline.green / full,
                       style.outline.blue / full);
  cairo_stroke_preserve(cairo);

  const auto gradient =
      owned(cairo_pattern_create_linear(0, top, 0, top + style.size * 1.2), cairo_pattern_destroy);
  // With size 22 the gradient is 26.4 long: the top colour holds down to about 7.9, and the bottom
  // colour is reached at about 23.8.
  for (const auto& [offset, color] : {std::pair{0.3, style.top}, std::pair{0.9, style.bottom}}) {
    cairo_pattern_add_color_stop_rgb(gradient.get(), offset, color.red / full, color.green / full,
                                     color.blue / full);
  }
  cairo_set_source(cairo, gradient.get());
  cairo_set_line_width(cairo, style.size / 40.0);  // The typeface has no bold of its own.
  cairo_stroke_preserve(cairo);
  // Unlike the strokes above, this call clears the path, so the next glyph starts with an empty
  // one.
  cairo_fill(cairo);
}

// The description and the picture.
std::vector<std::string> makeFont(const std::string& picture, const Style& style,
                                  const std::u32string& characters) {
  // One pixel more than the outline keeps neighbouring glyphs apart. With size 22 and outline 2
  // the margin is 3 and a cell measures 28 by 33.
  const int margin = style.outlineWidth + 1;
  const int lineHeight = style.size * 5 / 4;
  const int cellWidth = style.size + 2 * margin;
  const int cellHeight = lineHeight + 2 * margin;
  // Rounding up makes columns * columns at least the number of characters: 95 characters get 10
  // columns.
  const int columns = std::ceil(std::sqrt(characters.size()));
  Image sheet(columns * cellWidth, columns * cellHeight);

  const auto cairo = owned(cairo_create(sheet.surface()), cairo_destroy);
  const auto layout = owned(pango_cairo_create_layout(cairo.get()), g_object_unref);
  const auto font = owned(pango_font_description_from_string(
                              fmt::format("WenQuanYi Micro Hei {}px", style.size).c_str()),
                          pango_font_description_free);
  pango_layout_set_font_description(layout.get(), font.get());

  std::string description = fmt::format(
      "info face=\"WenQuanYi Micro Hei\" size={0}\n"
      "common lineHeight={1} base={0} scaleW={2} scaleH={3} pages=1\n"
      "page id=0 file=\"{4}\"\nchars count={5}\n",
      style.size, lineHeight, sheet.width(), sheet.height(), picture, characters.size());
  for (int index = 0; const char32_t character : characters) {
    const int x = index % columns * cellWidth;
    const int y = index++ / columns * cellHeight;
    pango_layout_set_text(layout.get(), utf8::encode({&character, 1}).c_str(), -1);
    int advance = 0;
    pango_layout_get_pixel_size(layout.get(), &advance, nullptr);
    const int baseline = PANGO_PIXELS(pango_layout_get_baseline(layout.get()));
    // Pango places a layout by its top, so its baseline is subtracted. That puts each glyph's
    // baseline at size below the margin, matching "base" in the description.
    cairo_move_to(cairo.get(), x + margin, y + margin + style.size - baseline);
    pango_cairo_layout_path(cairo.get(), layout.get());
    paintPath(cairo.get(), style, y + margin);
    description += fmt::format(
        "char id={0} x={1} y={2} width={3} height={4} xoffset={5} yoffset={5} xadvance={6} "
        "page=0\n",
        static_cast<uint32_t>(character), x, y, cellWidth, cellHeight, -margin, advance + 1);
  }
  return {description, sheet.encode()};
}

}  // namespace

void planBitmapFonts(Plan& plan, const Templates& templates) {
  for (const fs::path& file : plan.list("res", ".font.json")) {
    const Value manifest = plan.readJson(file);
    std::string inputs = manifest.describe();
    const auto color = [&](const char* key) {
      const std::string text = templates.expand(manifest[key].text(), {});
      // The expanded text joins the inputs, since a colour can change through the templates while
      // the manifest stays the same.
      inputs += text;
      return parseColor(text);
    };
    const Style style{manifest["size"].integer(), manifest["outlineWidth"].integer(), color("top"),
                      color("bottom"), color("outline")};
    const std::u32string characters = charactersOf(plan, manifest["charactersOf"]);
    // Two stems are needed: "x.font.json" becomes "x.font" and then "x".
    const std::string name = file.stem().stem();
    const std::string path = file.parent_path() / name;
    plan.add({{path + ".fnt", path + ".png"}, inputs + utf8::encode(characters), [=] {
                return makeFont(name + ".png", style, characters);
              }});
  }
}

}  // namespace zumel::content
