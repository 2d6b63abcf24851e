// SDL, and ownership of what it hands out. For the engine's source files only.
#pragma once

#include <SDL.h>

#include <memory>

namespace zumel {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(char* text) const { SDL_free(text); }
};

using Surface = std::unique_ptr<SDL_Surface, SdlDeleter>;

}  // namespace zumel
