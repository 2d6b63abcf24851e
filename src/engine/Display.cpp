#include "engine/Display.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Sdl.h"
#include "engine/Texture.h"

namespace zumel {
namespace {

// The software renderer makes a copy of the size that it draws at.
constexpr double maxDrawnSide = 16384;

std::shared_ptr<SDL_Window> openWindow(const std::string& title, Size size) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");  // Else long compositions come in pieces.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw StartupError(std::string("cannot open a display: ") + SDL_GetError());
  }
  // With no display SDL falls back, unasked, to a window that nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((driver == "dummy" || driver == "offscreen") && !(wanted && *wanted)) {
    throw StartupError("there is no display: run from a desktop session, or under xvfb-run");
  }
  SDL_Window* window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
      static_cast<int>(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw StartupError(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, static_cast<int>(Display::minimumSize.width),
                           static_cast<int>(Display::minimumSize.height));
  return {window, [](SDL_Window* closed) {
            SDL_DestroyWindow(closed);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
          }};
}

// Each edge is rounded by itself, so that neighbouring slices and tiles leave no seam.
SDL_Rect snapped(const Rect& rect) {
  const auto round = [](double edge) { return static_cast<int>(std::floor(edge + 0.501)); };
  const int x = round(rect.x);
  const int y = round(rect.y);
  return {x, y, round(rect.x + rect.width) - x, round(rect.y + rect.height) - y};
}

SDL_Color sdlColor(const Paint& paint) {
  return {paint.color.r, paint.color.g, paint.color.b,
          static_cast<uint8_t>(std::clamp(paint.opacity, 0.0, 1.0) * 255)};
}

DrawCommand::Box box(const SDL_Rect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

// The pixels that a copy of `source` (in the picture's pixels) at `target` (on the stage) hides
// wholly, by the part of it that lies in the picture's opaque core: a back with round corners
// drawn as it is, say. Where it is stretched, the core's edge blends with what lies beside it, so
// what it hides stops short of the edge by a pixel of the picture, and by one of the window
// wherever it lies, for the rounding of its place.
DrawCommand::Box covered(const Rect& core, const Rect& source, const Rect& target,
                         const Transform& toPixels) {
  const Rect seen = core.intersection(source);
  if (core.empty() || seen.empty()) return {};
  const double stretchX = target.width / source.width, stretchY = target.height / source.height;
  const Rect onStage{target.x + (seen.x - source.x) * stretchX,
                     target.y + (source.y + source.height - seen.y - seen.height) * stretchY,
                     seen.width * stretchX, seen.height * stretchY};
  const Rect pixels = toPixels.bounds(onStage);
  const bool stretched =
      std::abs(pixels.width - seen.width) > 1e-6 || std::abs(pixels.height - seen.height) > 1e-6;
  const int marginX = 1 + (stretched ? static_cast<int>(std::ceil(pixels.width / seen.width)) : 0);
  const int marginY =
      1 + (stretched ? static_cast<int>(std::ceil(pixels.height / seen.height)) : 0);
  const auto inward = [](double edge, bool up) {
    // A hair's rounding is not a pixel.
    return static_cast<int>(up ? std::ceil(edge - 1e-6) : std::floor(edge + 1e-6));
  };
  const int left = inward(pixels.x, true) + marginX;
  const int top = inward(pixels.y, true) + marginY;
  const int right = inward(pixels.x + pixels.width, false) - marginX;
  const int bottom = inward(pixels.y + pixels.height, false) - marginY;
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

// Where there is no graphics card, OpenGL is drawn by the processor, at a cost far above that of
// SDL's own software renderer.
bool drawsOpenGlInSoftware() {
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned glRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(glRenderer)) : nullptr;
  if (!name) return true;
  const std::string_view renderer = name;
  for (const std::string_view software :
       {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (renderer.find(software) != std::string_view::npos) return true;
  }
  return false;
}

bool hasGraphicsCard() {
  std::error_code error;
  return std::filesystem::exists("/dev/dri", error);
}

// The fastest renderer that the machine has: a graphics card's, else SDL's software one, drawn
// straight into the window. A user's choice by SDL's variables stands.
SDL_Renderer* openRenderer(SDL_Window* window) {
  const bool chosen =
      SDL_GetHint(SDL_HINT_RENDER_DRIVER) || SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  if (chosen) {
    // SDL's software renderer hands its picture to OpenGL unless told otherwise, which without a
    // graphics card loads a whole compiler and costs more than the drawing itself. Only a choice
    // of that hint by the user overrides this.
    if (!hasGraphicsCard()) {
      SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  }
  if (hasGraphicsCard()) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
      const std::string_view name = info.name;
      if (!name.starts_with("opengl") || !drawsOpenGlInSoftware()) return renderer;
    }
    if (renderer) SDL_DestroyRenderer(renderer);
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Display::Display(const std::string& title, Size frameSize, Size stageSize)
    : frameSize_(frameSize), stageSize_(stageSize), window_(openWindow(title, frameSize)) {
  SDL_Renderer* renderer = openRenderer(window_.get());
  if (!renderer) throw StartupError(std::string("cannot draw: ") + SDL_GetError());
  renderer_ = {renderer, [window = window_](SDL_Renderer* old) { SDL_DestroyRenderer(old); }};
  keepsPicture_ = rendererName() == "software";
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_StopTextInput();
}

Size Display::windowSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {width, height};
}

Transform Display::fit(Size output) const {
  const double zoom = std::min(output.width / frameSize_.width, output.height / frameSize_.height);
  const Size picture{frameSize_.width * zoom, frameSize_.height * zoom};
  return {.a = picture.width / stageSize_.width,
          .d = -picture.height / stageSize_.height,
          .tx = (output.width - picture.width) / 2,
          .ty = (output.height + picture.height) / 2};
}

double Display::density() const { return std::max(toPixels_.a, -toPixels_.d); }

std::string Display::rendererName() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "";
}

void Display::render(const Node& stage) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  toPixels_ = fit({width, height});
  clip_ = {};
  frame_.clear(width, height);
  stage.drawTree(*this, {.clip = Rect({}, stageSize_)});
}

bool Display::present(const Node& stage) {
  render(stage);
  if (shownValid_ && frame_ == shown_) return false;
  // Only SDL's own software renderer keeps the last picture to draw over.
  if (shownValid_ && keepsPicture_) {
    const size_t first = prepareBackdrop(frame_.commonStart(shown_.commands));
    const std::vector<DrawList::Box> areas = frame_.changes(shown_, copies());
    if (areas.empty()) {
      // What changed lies under what hides it, as the town's figures under an open screen.
      std::swap(frame_, shown_);
      frame_.commands.clear();
      return false;
    }
    frame_.replay(*renderer_, areas, first, first ? backdrop_.get() : nullptr, copies());
  } else {
    frame_.replay(*renderer_, copies());
  }
  SDL_RenderPresent(renderer_.get());
  copies_.endFrame();
  std::swap(frame_, shown_);
  // The frame before holds its pictures until the next is written: let them go now, so that
  // what no longer shows can leave at once.
  frame_.commands.clear();
  shownValid_ = true;
  return true;
}

size_t Display::prepareBackdrop(size_t commonStart) {
  // Frames of a second at 30 a second; a backdrop of fewer calls saves too little.
  constexpr size_t steadyFrames = 30, leastCalls = 4;
  recentStarts_.push_back(commonStart);
  if (recentStarts_.size() > steadyFrames) recentStarts_.erase(recentStarts_.begin());

  const size_t held = backdropList_.commands.size();
  const bool fits = backdropList_.width == frame_.width && backdropList_.height == frame_.height;
  if (held > 0 && fits && frame_.commands.size() >= held &&
      std::equal(backdropList_.commands.begin(), backdropList_.commands.end(),
                 frame_.commands.begin())) {
    return held;
  }
  backdrop_.reset();
  backdropList_ = {};
  const size_t steady = std::ranges::min(recentStarts_);
  if (recentStarts_.size() < steadyFrames || steady < leastCalls) return 0;
  // A backdrop saves replaying its calls under each change. Where they are about one picture deep,
  // as a loading screen's picture under its bar, copying the backdrop costs as much as they do,
  // and it would hold a window's worth of pixels for nothing.
  constexpr double leastDepth = 1.5;
  if (frame_.depthOfFirst(steady) < leastDepth) return 0;

  // In the window's own format, a part of it is put back by copying rows; in another, SDL's
  // software renderer converts it pixel by pixel.
  const Uint32 windowFormat = SDL_GetWindowPixelFormat(window_.get());
  const bool plain =
      windowFormat != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_ALPHA(windowFormat);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_.get(), plain ? windowFormat : Uint32{SDL_PIXELFORMAT_ARGB8888},
                        SDL_TEXTUREACCESS_TARGET, frame_.width, frame_.height);
  if (!texture) return 0;
  backdrop_ = {texture, SDL_DestroyTexture};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  backdropList_.width = frame_.width;
  backdropList_.height = frame_.height;
  backdropList_.commands.assign(frame_.commands.begin(),
                                frame_.commands.begin() + static_cast<std::ptrdiff_t>(steady));
  SDL_SetRenderTarget(renderer_.get(), texture);
  backdropList_.replay(*renderer_, copies());
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  return steady;
}

void Display::savePicture(const Node& stage, const std::filesystem::path& file) {
  render(stage);
  frame_.replay(*renderer_, copies());
  invalidate();
  const SDL_Rect area = snapped(toPixels_.bounds({{}, stageSize_}));
  const Surface picture(
      SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24));
  SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGB24, picture->pixels,
                       picture->pitch);
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

Color Display::colorAt(const Node& stage, Point onStage) {
  render(stage);
  frame_.replay(*renderer_, copies());
  invalidate();
  const SDL_Rect area = snapped({toPixels_(onStage), {1, 1}});
  SDL_Color pixel{};
  SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  return {pixel.r, pixel.g, pixel.b};
}

std::vector<uint32_t> Display::shownPixels() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(),
                       width * static_cast<int>(sizeof(uint32_t)));
  for (uint32_t& pixel : pixels) pixel &= 0xffffff;
  return pixels;
}

bool Display::prepare(const Rect& target, const Paint& paint) {
  const Rect clip = paint.clip.value_or(Rect({}, stageSize_));
  const Rect area = paint.transform.bounds(target);
  const bool sane = std::isfinite(area.x + area.y) && area.width + area.height < maxDrawnSide;
  if (!sane || area.intersection(clip).empty()) return false;
  if (clip != clip_) {
    clip_ = clip;
    clipPixels_ = box(snapped(toPixels_.bounds(clip)));
  }
  return true;
}

DrawCommand& Display::add(DrawCommand::Kind kind, const Paint& paint) {
  const SDL_Color color = sdlColor(paint);
  return frame_.commands.emplace_back(DrawCommand{
      .kind = kind, .clip = clipPixels_, .r = color.r, .g = color.g, .b = color.b, .a = color.a});
}

void Display::draw(const Texture& texture, const Rect& source, const Rect& target,
                   const Paint& paint) {
  // Asked for even when it lies outside, so that a picture that scrolls into view is at hand.
  const std::vector<Texture::Piece>& pieces = texture.pieces(paint.gray);
  if (source.empty() || !prepare(target, paint)) return;
  const double stretchX = target.width / source.width;
  const double stretchY = target.height / source.height;
  const Transform toTarget{.a = stretchX,
                           .d = -stretchY,
                           .tx = target.x - source.x * stretchX,
                           .ty = target.y + target.height + source.y * stretchY};
  for (const Texture::Piece& piece : pieces) {
    const Rect part = piece.rect.intersection(source);
    if (part.empty()) continue;
    const Point corner{part.x - piece.rect.x, part.y - piece.rect.y};
    copy(piece, {corner, part.size()}, toTarget.bounds(part), paint);
  }
}

void Display::copy(const Texture::Piece& piece, const Rect& source, const Rect& target,
                   const Paint& paint) {
  DrawCommand& command = add(DrawCommand::Kind::Copy, paint);
  command.texture = piece.handle;
  command.from = box(snapped(source));
  const Transform t = toPixels_ * paint.transform;

  if (t.b == 0 && t.c == 0) {
    command.to = box(snapped(t.bounds(target)));
    command.flip = (t.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.d > 0 ? SDL_FLIP_VERTICAL : 0);
    const Rect& core = piece.opaqueCore;
    const bool inCore = source.x >= core.x && source.y >= core.y &&
                        source.x + source.width <= core.x + core.width &&
                        source.y + source.height <= core.y + core.height;
    command.opaque = (piece.opaque || (!core.empty() && inCore)) && command.a == 255;
    if (!command.opaque && command.a == 255) command.covered = covered(core, source, target, t);
    return;
  }
  const Size size{target.width * std::hypot(t.a, t.b), target.height * std::hypot(t.c, t.d)};
  command.to = box(snapped({t(target.center()) - size.center(), size}));
  // A right angle comes out of the turned transform a hair off, and SDL then turns the picture
  // the slow way, a pixel out of place: the pieces of a turned nine-slice would part.
  const double angle = std::atan2(t.b, t.a) * 180 / std::numbers::pi;
  const double rightAngle = std::round(angle / 90) * 90;
  command.angle = std::abs(angle - rightAngle) < 1e-6 ? rightAngle : angle;
  command.flip = t.a * t.d - t.b * t.c > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
}

void Display::drawFan(const Texture& texture, std::span<const Point> fan, const Rect& target,
                      const Paint& paint) {
  if (fan.size() < 3 || texture.pieces().size() != 1 || !prepare(target, paint)) return;
  const Transform t = toPixels_ * paint.transform *
                      Transform{target.width, 0, 0, target.height, target.x, target.y};
  DrawCommand& command = add(DrawCommand::Kind::Fan, paint);
  command.texture = texture.pieces(paint.gray).front().handle;
  const auto corner = [&](Point p) {
    const Point at = t(p);
    return DrawCommand::Vertex{static_cast<float>(at.x), static_cast<float>(at.y),
                               static_cast<float>(p.x), static_cast<float>(1 - p.y)};
  };
  for (size_t i = 2; i < fan.size(); ++i) {
    for (const Point p : {fan[0], fan[i - 1], fan[i]}) command.fan.push_back(corner(p));
  }
}

void Display::fill(const Rect& target, const Paint& paint) {
  if (!prepare(target, paint)) return;
  add(DrawCommand::Kind::Fill, paint).to =
      box(snapped((toPixels_ * paint.transform).bounds(target)));
}

}  // namespace zumel
