/*
 * Finds one font file through fontconfig, opens it with SDL_ttf once for each size asked for, and
 * measures and renders text with those faces. The constructor looks for the file first, because
 * face() needs its path and index.
 */
#include "engine/SystemFont.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Utf8.h"
#include "engine/Sdl.h"

namespace zumel {
namespace {

constexpr const char* noFont = "no font with Chinese glyphs: install fonts-wqy-microhei";

std::pair<std::string, int> findFontFile() {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const Pattern wanted(
      FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei:lang=zh-cn")),
      FcPatternDestroy);
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

  FcChar8* file = nullptr;
  int index = 0;
  if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
    throw StartupError(noFont);
  }
  FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
  // The text belongs to the matched pattern, so it is copied into the result before the pattern is
  // destroyed.
  return {reinterpret_cast<const char*>(file), index};
}

}  // namespace

SystemFont::SystemFont(std::shared_ptr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {
  std::tie(file_, index_) = findFontFile();
  // Fontconfig answers with its closest match even when the wanted family is not installed, so a
  // sample glyph tells whether the font has Chinese.
  if (!TTF_GlyphIsProvided32(face(20), U'剑')) throw StartupError(noFont);
}

TTF_Font* SystemFont::face(int size) {
  auto& face = faces_[size];
  if (!face) {
    // SDL_ttf counts its TTF_Init() calls. Each open face holds one, and its deleter gives it back
    // after closing the font.
    TTF_Font* opened = TTF_Init() == 0 ? TTF_OpenFontIndex(file_.c_str(), size, index_) : nullptr;
    if (!opened) throw StartupError(fmt::format("cannot open {}: {}", file_, TTF_GetError()));
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    // advance() measures characters one at a time; with kerning, a rendered line could differ from
    // the sum of its advances.
    TTF_SetFontKerning(opened, 0);
    face = {opened, [](TTF_Font* closed) {
              TTF_CloseFont(closed);
              TTF_Quit();
            }};
  }
  return face.get();
}

double SystemFont::advance(char32_t character, int size) {
  if (!TTF_GlyphIsProvided32(face(size), character)) {
    logMissing("glyph", fmt::format("U+{:04X}", static_cast<uint32_t>(character)));
  }
  int advance = 0;
  TTF_GlyphMetrics32(face(size), character, nullptr, nullptr, nullptr, nullptr, &advance);
  return advance;
}

double SystemFont::lineHeight(int size) { return TTF_FontHeight(face(size)); }

TexturePtr SystemFont::render(std::u32string_view line, int size, Color color, double opacity) {
  // Clamped first, so that the value fits eight bits; an opacity of 0.5 gives 127.5, which rounds
  // to 128.
  const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
  const Surface pixels(TTF_RenderUTF8_Blended(face(size), utf8::encode(line).c_str(),
                                              {color.r, color.g, color.b, alpha}));
  return pixels ? std::make_shared<Texture>(renderer_, *pixels) : nullptr;
}

}  // namespace zumel
