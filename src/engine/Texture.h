// Pictures ready for drawing, and the cache that loads them by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/FileLookup.h"
#include "engine/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace zumel {

class Texture {
 public:
  // A large picture is kept without its empty parts: see Islands.h.
  struct Piece {
    Rect rect;
    std::shared_ptr<SDL_Texture> handle;
    bool opaque = false;  // Every pixel: what is drawn under it cannot be seen.
  };

  // The pixels are in ARGB8888. The file, if there is one, is read again should a grey version be
  // asked for.
  Texture(std::shared_ptr<SDL_Renderer> renderer, SDL_Surface& pixels,
          std::filesystem::path file = {});

  Size size() const { return size_; }
  const std::vector<Piece>& pieces(bool gray = false) const;

 private:
  std::shared_ptr<SDL_Renderer> renderer_;  // Must outlive its textures.
  std::vector<Piece> normal_;
  mutable std::vector<Piece> gray_;
  std::filesystem::path file_;
  Size size_;
};

using TexturePtr = std::shared_ptr<const Texture>;

class TextureCache {
 public:
  TextureCache(const FileLookup& files, std::shared_ptr<SDL_Renderer> renderer)
      : files_(files), renderer_(std::move(renderer)) {}

  // A picture that cannot be read is reported as missing and replaced by a placeholder.
  TexturePtr get(const std::string& path);
  // Whoever still uses the texture keeps it, and shares it with anyone who asks meanwhile.
  void remove(const std::string& path);

  bool contains(const std::string& path) const;
  // How many pictures are in memory, cached or only in use.
  size_t size() const;

 private:
  struct Entry {
    TexturePtr cached;
    std::weak_ptr<const Texture> inUse;
  };

  TexturePtr load(const std::string& path) const;

  const FileLookup& files_;
  std::shared_ptr<SDL_Renderer> renderer_;
  std::map<std::string, Entry> entries_;
};

}  // namespace zumel
