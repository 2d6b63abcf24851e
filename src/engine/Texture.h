// Pictures ready for drawing, and the cache that loads them by name.
#pragma once

#include <algorithm>
#include <functional>
#include <list>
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
    // A part of it that is opaque, in its own pixels, as the middle of a framed back with round
    // corners: a copy of that part alone hides what lies under it. Empty where none was found.
    Rect opaqueCore;
  };

  // The pixels are in ARGB8888. The file, if there is one, is read again should a grey version be
  // asked for.
  Texture(std::shared_ptr<SDL_Renderer> renderer, SDL_Surface& pixels,
          std::filesystem::path file = {});
  // A picture of a known size whose file is read only when it is first drawn: a screen that is
  // built but not yet shown costs no decoding and no pixels.
  Texture(std::shared_ptr<SDL_Renderer> renderer, std::filesystem::path file, Size size);

  Size size() const { return size_; }
  // Pixels not read yet, or let go, are read from the file.
  const std::vector<Piece>& pieces(bool gray = false) const;
  // What its pixels take when they are held, grey ones included. Before the file has first been
  // read, what the whole picture would take.
  size_t bytes() const;

  // A screen that is built but closed keeps its pictures without drawing them. Whatever was asked
  // for no pieces over `idleRounds` calls lets its pixels go, if it can read them again.
  // Returns what it let go.
  size_t letGoIfIdle(int idleRounds) const;
  // As if nothing had asked for its pieces over that many calls.
  void countAsIdle(int rounds) const { idleRounds_ = std::max(idleRounds_, rounds); }
  // What its pixels take now.
  size_t heldBytes() const;
  // While held, the pixels are read and stay however idle they are: for what must be at hand the
  // moment it is first drawn, like a fight's effects.
  void holdPixels() const {
    ++holders_;
    pieces();
  }
  void releasePixels() const { --holders_; }

 private:
  std::shared_ptr<SDL_Renderer> renderer_;  // Must outlive its textures.
  mutable std::vector<Piece> normal_;
  mutable std::vector<Piece> gray_;
  std::filesystem::path file_;
  Size size_;
  mutable size_t bytes_ = 0;
  mutable bool held_ = true;
  mutable bool read_ = true;  // The file has been read once, so that its pieces are known.
  mutable int idleRounds_ = 0;
  mutable int holders_ = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

// Whatever is in use is shared. Of the rest, the pictures used last stay, up to a budget, so that a
// screen that opens again does not read its files again.
class TextureCache {
 public:
  static constexpr size_t defaultBudget = 24 << 20;

  TextureCache(const FileLookup& files, std::shared_ptr<SDL_Renderer> renderer,
               size_t budget = defaultBudget)
      : files_(files), renderer_(std::move(renderer)), budget_(budget) {}

  // A picture that cannot be read is reported as missing and replaced by a placeholder.
  TexturePtr get(const std::string& path);
  // The cache stops keeping the picture. Whoever still uses it keeps it, and shares it with anyone
  // who asks meanwhile.
  void remove(const std::string& path);

  // Whether it is in memory, kept or only in use.
  bool contains(const std::string& path) const;
  // How many pictures are in memory, kept or only in use, and what they take.
  size_t size() const;
  size_t bytes() const;
  // What the cache keeps, used or not.
  size_t keptBytes() const { return keptBytes_; }
  // What others hold: how many pictures, and what they take.
  std::pair<size_t, size_t> used() const;
  // What the pictures in memory hold of pixels now.
  size_t heldBytes() const;

  // Called now and then: pictures that no frame drew over the last few calls let their pixels
  // go, and read them again when they are drawn. Returns what they held.
  size_t letGoOfIdle();
  static constexpr int idleRounds = 2;
  // Whatever is not drawn before the next call of letGoOfIdle() lets its pixels go then.
  void countAllAsIdle();

 private:
  struct Kept {
    std::string path;
    TexturePtr texture;
    size_t bytes;  // When it was kept.
  };

  TexturePtr load(const std::string& path) const;
  void keep(const std::string& path, TexturePtr texture);
  void forget(std::list<Kept>::iterator kept);

  const FileLookup& files_;
  std::shared_ptr<SDL_Renderer> renderer_;
  size_t budget_;
  std::map<std::string, std::weak_ptr<const Texture>> inUse_;
  std::list<Kept> kept_;  // The one used last first.
  std::map<std::string, std::list<Kept>::iterator> keptByPath_;
  size_t keptBytes_ = 0;
};

}  // namespace zumel
