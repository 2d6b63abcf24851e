// The one Chinese typeface in which all system text is set, at any size.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Texture.h"

using TTF_Font = struct _TTF_Font;

namespace zumel {

class SystemFont {
 public:
  // Throws StartupError when no font with Chinese glyphs is installed.
  explicit SystemFont(std::shared_ptr<SDL_Renderer> renderer);

  // A character without a glyph is reported as missing.
  double advance(char32_t character, int size);
  double lineHeight(int size);

  // One line in that colour and opacity; nothing for a line without width.
  TexturePtr render(std::u32string_view line, int size, Color color = {}, double opacity = 1);

 private:
  TTF_Font* face(int size);

  std::shared_ptr<SDL_Renderer> renderer_;
  std::string file_;
  int index_ = 0;
  std::map<int, std::shared_ptr<TTF_Font>> faces_;
};

}  // namespace zumel
