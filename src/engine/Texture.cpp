#include "engine/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

#include "base/Log.h"
#include "engine/Sdl.h"

namespace zumel {
namespace {

std::shared_ptr<SDL_Texture> upload(SDL_Renderer& renderer, SDL_Surface& pixels) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer, &pixels);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {texture, SDL_DestroyTexture};
}

std::span<SDL_Color> pixelsOf(SDL_Surface& rgba) {
  return {static_cast<SDL_Color*>(rgba.pixels), static_cast<size_t>(rgba.w) * rgba.h};
}

Surface loadRgba(const std::filesystem::path& file) {
  const Surface loaded(file.empty() ? nullptr : IMG_Load(file.c_str()));
  return Surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                        : nullptr);
}

Surface placeholder() {
  constexpr int side = 32;
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
  std::ranges::fill(pixelsOf(*surface), SDL_Color{255, 0, 255, 160});
  return surface;
}

}  // namespace

Texture::Texture(std::shared_ptr<SDL_Renderer> renderer, SDL_Surface& pixels,
                 std::filesystem::path file)
    : renderer_(std::move(renderer)),
      normal_(upload(*renderer_, pixels)),
      file_(std::move(file)),
      size_(pixels.w, pixels.h) {}

SDL_Texture* Texture::handle(bool gray) const {
  if (gray && !gray_) {
    const Surface surface = loadRgba(file_);
    if (!surface) return (gray_ = normal_).get();
    for (SDL_Color& pixel : pixelsOf(*surface)) {
      pixel.r = pixel.g = pixel.b = (77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8;
    }
    gray_ = upload(*renderer_, *surface);
  }
  return (gray ? gray_ : normal_).get();
}

TexturePtr TextureCache::get(const std::string& path) {
  Entry& entry = entries_[path];
  entry.cached = entry.inUse.expired() ? load(path) : entry.inUse.lock();
  entry.inUse = entry.cached;
  return entry.cached;
}

void TextureCache::remove(const std::string& path) {
  if (const auto found = entries_.find(path); found != entries_.end()) found->second.cached.reset();
}

bool TextureCache::contains(const std::string& path) const {
  const auto found = entries_.find(path);
  return found != entries_.end() && found->second.cached;
}

size_t TextureCache::size() const {
  return std::ranges::count_if(entries_, [](auto& entry) { return !entry.second.inUse.expired(); });
}

TexturePtr TextureCache::load(const std::string& path) const {
  const std::filesystem::path file = files_.find(path).value_or("");
  if (const Surface pixels = loadRgba(file)) {
    return std::make_shared<Texture>(renderer_, *pixels, file);
  }
  logMissing("picture", path);
  return std::make_shared<Texture>(renderer_, *placeholder());
}

}  // namespace zumel
