#include "engine/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <span>
#include <utility>

#include "base/Log.h"
#include "base/NumberText.h"
#include "engine/Islands.h"
#include "engine/PngRows.h"
#include "engine/Sdl.h"

namespace zumel {
namespace {

// What renderers take without converting, and the software one blends fastest.
constexpr SDL_PixelFormatEnum format = SDL_PIXELFORMAT_ARGB8888;

bool isOpaque(const SDL_Surface& picture, const Rect& island) {
  const int left = toInt(island.x), right = toInt(island.x + island.width);
  const int top = toInt(island.y), bottom = toInt(island.y + island.height);
  for (int y = top; y < bottom; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(picture.pixels) +
                                                        y * picture.pitch);
    for (int x = left; x < right; ++x) {
      if ((row[x] >> 24) != 0xff) return false;
    }
  }
  return true;
}

// The pieces of a picture up to a window's worth of pixels are searched for an opaque core: a
// frame or a back, whose middle is stretched over a screen or drawn as it is. A figure's sheet is
// larger, and is not stretched.
constexpr double largestSearched = 960 * 640;

// The rectangle about the island's middle within the opaque run across its middle row and down its
// middle column, drawn in until every pixel of it is opaque: by the least inset on every side that
// clears round corners, which leaves a nine-slice's middle inside it, or else towards the middle.
Rect findOpaqueCore(const SDL_Surface& picture, const Rect& island) {
  if (island.width * island.height > largestSearched) return {};
  const int left = toInt(island.x), right = toInt(island.x + island.width);
  const int top = toInt(island.y), bottom = toInt(island.y + island.height);
  const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
  const auto alpha = [&](int x, int y) {
    return *(reinterpret_cast<const uint32_t*>(static_cast<const char*>(picture.pixels) +
                                               y * picture.pitch) +
             x) >>
           24;
  };
  if (right <= left || bottom <= top || alpha(middleX, middleY) != 0xff) return {};
  int x0 = middleX, x1 = middleX + 1, y0 = middleY, y1 = middleY + 1;
  while (x0 > left && alpha(x0 - 1, middleY) == 0xff) --x0;
  while (x1 < right && alpha(x1, middleY) == 0xff) ++x1;
  while (y0 > top && alpha(middleX, y0 - 1) == 0xff) --y0;
  while (y1 < bottom && alpha(middleX, y1) == 0xff) ++y1;
  const auto found = [&](const Rect& core) {
    return Rect(core.x - island.x, core.y - island.y, core.width, core.height);
  };

  // A larger inset keeps a part of a smaller one's rectangle, so the least is found by halves.
  const auto inset = [&](int by) {
    return Rect(x0 + by, y0 + by, x1 - x0 - 2 * by, y1 - y0 - 2 * by);
  };
  int clear = std::min({middleX - x0, x1 - 1 - middleX, middleY - y0, y1 - 1 - middleY});
  if (isOpaque(picture, inset(clear))) {
    for (int low = 0; low < clear;) {
      const int by = (low + clear) / 2;
      if (isOpaque(picture, inset(by))) {
        clear = by;
      } else {
        low = by + 1;
      }
    }
    return found(inset(clear));
  }
  for (int tries = 0; tries < 6; ++tries) {
    const Rect core(x0, y0, x1 - x0, y1 - y0);
    if (isOpaque(picture, core)) return found(core);
    // A quarter of each margin from the middle at a time.
    x0 += (middleX - x0) / 4, x1 -= (x1 - middleX - 1) / 4;
    y0 += (middleY - y0) / 4, y1 -= (y1 - middleY - 1) / 4;
  }
  return {};
}

// A piece of the picture, with what of it hides what lies under it.
Texture::Piece pieceOf(const SDL_Surface& picture, const Rect& island,
                       std::shared_ptr<SDL_Texture> texture, bool opaque) {
  const bool whole = opaque || isOpaque(picture, island);
  return {island, std::move(texture), whole,
          whole ? Rect({}, island.size()) : findOpaqueCore(picture, island)};
}

// Where a picture is kept: whole, or as islands.
struct Layout {
  bool opaque = false;
  std::vector<Rect> islands;
};

Layout layOut(const SDL_Surface& picture) {
  // A backdrop, say: it is one island, which a look at each pixel tells sooner than a search.
  const Rect whole{0, 0, picture.w, picture.h};
  const bool opaque = isOpaque(picture, whole);
  return {opaque, opaque ? std::vector{whole} : findIslands(picture)};
}

void setModes(SDL_Texture& texture) {
  SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(&texture, SDL_ScaleModeLinear);
}

std::vector<Texture::Piece> upload(SDL_Renderer& renderer, const SDL_Surface& picture,
                                   const Layout& layout) {
  std::vector<Texture::Piece> pieces;
  for (const Rect& island : layout.islands) {
    SDL_Texture* texture = SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STATIC,
                                             toInt(island.width), toInt(island.height));
    if (!texture) continue;
    pieces.push_back(pieceOf(picture, island, {texture, SDL_DestroyTexture}, layout.opaque));
    const char* corner = static_cast<char*>(picture.pixels) + toInt(island.y) * picture.pitch +
                         toInt(island.x) * sizeof(uint32_t);
    SDL_UpdateTexture(texture, nullptr, corner, picture.pitch);
    setModes(*texture);
  }
  return pieces;
}

std::vector<Texture::Piece> upload(SDL_Renderer& renderer, const SDL_Surface& picture) {
  return upload(renderer, picture, layOut(picture));
}

// SDL's software renderer shows a streaming texture's own pixels to a lock, where other renderers
// keep a copy of them for as long as the texture lives.
bool locksInPlace(SDL_Renderer& renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A picture decoded into a texture of its own size, which it keeps when it is one island: it then
// takes no room beside its texture, where a decoded copy would double, for a moment, what the
// largest sheets and backdrops take. Nothing where the renderer or the file does not allow it.
std::optional<std::vector<Texture::Piece>> decodeStraight(SDL_Renderer& renderer,
                                                          const std::filesystem::path& file) {
  if (!locksInPlace(renderer)) return std::nullopt;
  const PngRows png(file);
  if (!png.readable()) return std::nullopt;
  std::shared_ptr<SDL_Texture> whole(
      SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STREAMING, png.width(), png.height()),
      SDL_DestroyTexture);
  void* pixels = nullptr;
  int pitch = 0;
  if (!whole || SDL_LockTexture(whole.get(), nullptr, &pixels, &pitch) != 0) return std::nullopt;
  std::optional<std::vector<Texture::Piece>> pieces;
  const Surface picture(
      png.read(pixels, pitch)
          ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, png.width(), png.height(), 32, pitch, format)
          : nullptr);
  if (picture) {
    const Rect all{0, 0, png.width(), png.height()};
    const Layout layout = png.hasAlpha() ? layOut(*picture) : Layout{true, {all}};
    if (layout.islands == std::vector{all}) {
      setModes(*whole);
      pieces = std::vector<Texture::Piece>{pieceOf(*picture, all, whole, layout.opaque)};
    } else {
      pieces = upload(renderer, *picture, layout);
    }
  }
  SDL_UnlockTexture(whole.get());
  return pieces;
}

// Decoded pixels in `format`. A picture with an alpha channel comes from the decoder as bytes R, G,
// B, A, which are put in order where they lie: a converted copy beside them would double, for a
// moment, what the largest sheets take.
class Pixels {
 public:
  explicit Pixels(const std::filesystem::path& file)
      : decoded_(file.empty() ? nullptr : IMG_Load(file.c_str())) {
    if (!decoded_ || decoded_->format->format == format) return;
    if (decoded_->format->format == SDL_PIXELFORMAT_ABGR8888) {
      for (int y = 0; y < decoded_->h; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<char*>(decoded_->pixels) + y * decoded_->pitch);
        for (uint32_t& pixel : std::span(row, decoded_->w)) {
          pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
        }
      }
      view_.reset(SDL_CreateRGBSurfaceWithFormatFrom(decoded_->pixels, decoded_->w, decoded_->h, 32,
                                                     decoded_->pitch, format));
      if (!view_) decoded_.reset();
    } else {
      decoded_.reset(SDL_ConvertSurfaceFormat(decoded_.get(), format, 0));
    }
  }

  explicit operator bool() const { return decoded_ != nullptr; }
  SDL_Surface& operator*() const { return view_ ? *view_ : *decoded_; }
  SDL_Surface* operator->() const { return &**this; }

 private:
  Surface decoded_;
  Surface view_;  // Over the decoded pixels, when they were put in order in place.
};

Surface placeholder() {
  constexpr int side = 32;
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, format));
  SDL_FillRect(surface.get(), nullptr, 0xa0ff00ff);
  return surface;
}

uint32_t grayed(uint32_t pixel) {
  const uint32_t light =
      (77 * (pixel >> 16 & 0xff) + 150 * (pixel >> 8 & 0xff) + 29 * (pixel & 0xff)) >> 8;
  return (pixel & 0xff000000) | light * 0x010101;
}

// A PNG file tells its size in its first 24 bytes, so that it need not be decoded to be laid out.
std::optional<Size> pngSize(const std::filesystem::path& file) {
  if (file.extension() != ".png") return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!stream.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  constexpr std::array<unsigned char, 16> start{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  if (!std::equal(start.begin(), start.end(), head.begin())) return std::nullopt;
  const auto number = [&](size_t at) {
    return uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 | uint32_t{head[at + 2]} << 8 |
           head[at + 3];
  };
  const uint32_t width = number(16), height = number(20);
  // What SDL could not make a texture of is decoded now, and reported if it fails.
  constexpr uint32_t largest = 16384;
  if (width == 0 || height == 0 || width > largest || height > largest) return std::nullopt;
  return Size(width, height);
}

size_t sum(const std::vector<Texture::Piece>& pieces) {
  size_t total = 0;
  for (const Texture::Piece& piece : pieces) {
    total += static_cast<size_t>(piece.rect.width * piece.rect.height) * sizeof(uint32_t);
  }
  return total;
}

}  // namespace

Texture::Texture(std::shared_ptr<SDL_Renderer> renderer, SDL_Surface& pixels,
                 std::filesystem::path file)
    : renderer_(std::move(renderer)),
      normal_(upload(*renderer_, pixels)),
      file_(std::move(file)),
      size_(pixels.w, pixels.h),
      bytes_(sum(normal_)) {}

Texture::Texture(std::shared_ptr<SDL_Renderer> renderer, std::filesystem::path file, Size size)
    : renderer_(std::move(renderer)),
      file_(std::move(file)),
      size_(size),
      bytes_(static_cast<size_t>(size.width * size.height) * sizeof(uint32_t)),
      held_(false),
      read_(false) {}

const std::vector<Texture::Piece>& Texture::pieces(bool gray) const {
  idleRounds_ = 0;
  if (!held_) {
    held_ = true;
    if (auto straight = decodeStraight(*renderer_, file_)) {
      normal_ = std::move(*straight);
    } else if (const Pixels picture(file_); picture) {
      normal_ = upload(*renderer_, *picture);
    } else {
      // The header promised a picture that does not decode.
      if (!read_) logMissing("picture", file_.string());
      normal_ = upload(*renderer_, *placeholder());
    }
    if (!std::exchange(read_, true)) bytes_ = sum(normal_);
  }
  if (gray && gray_.empty()) {
    const Pixels picture(file_);
    if (!picture) return gray_ = normal_;
    const std::span pixels(static_cast<uint32_t*>(picture->pixels), picture->w * picture->h);
    std::ranges::transform(pixels, pixels.begin(), grayed);
    gray_ = upload(*renderer_, *picture);
  }
  return gray ? gray_ : normal_;
}

size_t Texture::bytes() const {
  // A picture that cannot be read again is its own grey.
  const bool ownGray =
      !gray_.empty() && (normal_.empty() || gray_.front().handle != normal_.front().handle);
  return bytes_ + (ownGray ? sum(gray_) : 0);
}

size_t Texture::heldBytes() const { return held_ ? bytes() : 0; }

size_t Texture::letGoIfIdle(int idleRounds) const {
  if (!held_ || file_.empty() || holders_ > 0 || ++idleRounds_ <= idleRounds) return 0;
  const size_t held = bytes();
  normal_.clear();
  gray_.clear();
  held_ = false;
  return held;
}

TexturePtr TextureCache::get(const std::string& path) {
  std::weak_ptr<const Texture>& shared = inUse_[path];
  TexturePtr texture = shared.lock();
  if (!texture) shared = texture = load(path);
  keep(path, texture);
  return texture;
}

void TextureCache::keep(const std::string& path, TexturePtr texture) {
  if (const auto found = keptByPath_.find(path); found != keptByPath_.end()) forget(found->second);
  const size_t bytes = texture->bytes();
  kept_.push_front({path, std::move(texture), bytes});
  keptByPath_[path] = kept_.begin();
  keptBytes_ += bytes;
  // The one just asked for stays, however large.
  while (keptBytes_ > budget_ && kept_.size() > 1) forget(std::prev(kept_.end()));
  // Entries of pictures that have gone are dropped now and then, so that their number is bounded.
  if (inUse_.size() > 2 * kept_.size() + 64) {
    std::erase_if(inUse_, [](const auto& entry) { return entry.second.expired(); });
  }
}

void TextureCache::forget(std::list<Kept>::iterator kept) {
  keptBytes_ -= kept->bytes;
  keptByPath_.erase(kept->path);
  kept_.erase(kept);
}

void TextureCache::remove(const std::string& path) {
  if (const auto found = keptByPath_.find(path); found != keptByPath_.end()) forget(found->second);
}

bool TextureCache::contains(const std::string& path) const {
  const auto found = inUse_.find(path);
  return found != inUse_.end() && !found->second.expired();
}

size_t TextureCache::size() const {
  return std::ranges::count_if(inUse_, [](auto& entry) { return !entry.second.expired(); });
}

size_t TextureCache::bytes() const {
  size_t total = 0;
  for (const auto& [path, texture] : inUse_) {
    if (const TexturePtr alive = texture.lock()) total += alive->bytes();
  }
  return total;
}

std::pair<size_t, size_t> TextureCache::used() const {
  size_t count = 0, total = 0;
  for (const auto& [path, texture] : inUse_) {
    const TexturePtr alive = texture.lock();
    // Besides `alive`, the cache's own hold.
    if (!alive || alive.use_count() <= 1 + static_cast<long>(keptByPath_.contains(path))) continue;
    ++count;
    total += alive->bytes();
  }
  return {count, total};
}

size_t TextureCache::heldBytes() const {
  size_t total = 0;
  for (const auto& [path, texture] : inUse_) {
    if (const TexturePtr alive = texture.lock()) total += alive->heldBytes();
  }
  return total;
}

size_t TextureCache::letGoOfIdle() {
  size_t total = 0;
  for (const auto& [path, texture] : inUse_) {
    if (const TexturePtr alive = texture.lock()) total += alive->letGoIfIdle(idleRounds);
  }
  return total;
}

void TextureCache::countAllAsIdle() {
  for (const auto& [path, texture] : inUse_) {
    if (const TexturePtr alive = texture.lock()) alive->countAsIdle(idleRounds);
  }
}

TexturePtr TextureCache::load(const std::string& path) const {
  const std::filesystem::path file = files_.find(path).value_or("");
  if (const std::optional<Size> size = pngSize(file)) {
    return std::make_shared<Texture>(renderer_, file, *size);
  }
  if (const Pixels pixels(file); pixels) {
    return std::make_shared<Texture>(renderer_, *pixels, file);
  }
  logMissing("picture", path);
  return std::make_shared<Texture>(renderer_, *placeholder());
}

}  // namespace zumel
