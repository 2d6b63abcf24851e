#include "engine/DrawList.h"

#include <optional>

#include "engine/Sdl.h"

namespace zumel {
namespace {

SDL_Rect sdlRect(const DrawCommand::Box& box) { return {box.x, box.y, box.w, box.h}; }

}  // namespace

void DrawList::clear(int outputWidth, int outputHeight) {
  width = outputWidth;
  height = outputHeight;
  commands.clear();
}

void DrawList::replay(SDL_Renderer& renderer) const {
  SDL_RenderSetClipRect(&renderer, nullptr);
  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
  SDL_RenderClear(&renderer);
  std::optional<DrawCommand::Box> clip;
  std::vector<SDL_Vertex> vertices;
  for (const DrawCommand& command : commands) {
    if (command.clip != clip) {
      clip = command.clip;
      const SDL_Rect rect = sdlRect(command.clip);
      SDL_RenderSetClipRect(&renderer, &rect);
    }
    SDL_Texture* texture = command.texture.get();
    switch (command.kind) {
      case DrawCommand::Kind::Copy: {
        SDL_SetTextureColorMod(texture, command.r, command.g, command.b);
        SDL_SetTextureAlphaMod(texture, command.a);
        const SDL_Rect from = sdlRect(command.from), to = sdlRect(command.to);
        SDL_RenderCopyEx(&renderer, texture, &from, &to, command.angle, nullptr,
                         static_cast<SDL_RendererFlip>(command.flip));
        break;
      }
      case DrawCommand::Kind::Fill: {
        const SDL_Rect to = sdlRect(command.to);
        SDL_SetRenderDrawColor(&renderer, command.r, command.g, command.b, command.a);
        SDL_RenderFillRect(&renderer, &to);
        break;
      }
      case DrawCommand::Kind::Fan: {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        vertices.clear();
        const SDL_Color color{command.r, command.g, command.b, command.a};
        for (const auto& [x, y, u, v] : command.fan) vertices.push_back({{x, y}, color, {u, v}});
        SDL_RenderGeometry(&renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           nullptr, 0);
        break;
      }
    }
  }
}

}  // namespace zumel
