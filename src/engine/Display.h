// The program's window, as a canvas on which the stage is drawn. However the window is resized, the
// picture keeps the shape that it had at the start, with black bars beside it. A frame is first
// written down, and drawn only when it differs from the one on show.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace zumel {

class Node;

class Display final : public Canvas {
 public:
  // The window cannot be made smaller, since the smallest texts would no longer read.
  static constexpr Size minimumSize{720, 480};

  // Throws StartupError when there is no display.
  Display(const std::string& title, Size frameSize, Size stageSize);

  const std::shared_ptr<SDL_Renderer>& renderer() const { return renderer_; }
  // "software", "opengl", ...
  std::string rendererName() const;

  // Shows the stage unless the window already shows the same. Answers whether it drew.
  bool present(const Node& stage);
  // The window's picture has been damaged, or must be drawn again whatever the stage holds.
  void invalidate() { shownValid_ = false; }
  // What the window shows.
  const DrawList& shownFrame() const { return shown_; }
  // How many of the engine's steps a frame lasts at most. Drawn by the processor, frames come at
  // 30 a second, which is the pace of a fight and of the figures' animations.
  int stepsPerFrame() const { return keepsPicture_ ? 2 : 1; }
  // Throws std::runtime_error when the PNG file cannot be written.
  void savePicture(const Node& stage, const std::filesystem::path& file);
  Color colorAt(const Node& stage, Point onStage);
  // The pixels that the window shows now, row by row, as 0xRRGGBB.
  std::vector<uint32_t> shownPixels() const;

  // The turned and stretched pictures that the window keeps drawn, so that they need not be turned
  // again, and a part of them can be drawn alone.
  const ShapedCopies& shapedCopies() const { return copies_; }
  // The scene has changed: what it kept for its turned and stretched pictures goes.
  void letGoOfShapedCopies() { copies_.clear(); }

  // The window's points count from its top left corner.
  Size windowSize() const;
  Transform stageToWindow() const { return fit(windowSize()); }

  double density() const override;
  void draw(const Texture& texture, const Rect& source, const Rect& target,
            const Paint& paint) override;
  void drawFan(const Texture& texture, std::span<const Point> fan, const Rect& target,
               const Paint& paint) override;
  void fill(const Rect& target, const Paint& paint) override;
  // Whether the first calls of a still scene are kept drawn, to draw the changes over.
  bool hasBackdrop() const { return backdrop_ != nullptr; }

 private:
  Transform fit(Size output) const;
  void render(const Node& stage);
  // Sets the clip, and answers whether anything of the target can be seen.
  bool prepare(const Rect& target, const Paint& paint);
  void copy(const Texture::Piece& piece, const Rect& source, const Rect& target,
            const Paint& paint);
  DrawCommand& add(DrawCommand::Kind kind, const Paint& paint);
  // How many of the frame's first calls the backdrop holds, after making it anew if need be.
  size_t prepareBackdrop(size_t commonStart);
  // Where turning and stretching are done by the processor, the window keeps their pictures.
  ShapedCopies* copies() { return keepsPicture_ ? &copies_ : nullptr; }

  Size frameSize_, stageSize_;
  std::shared_ptr<SDL_Window> window_;
  std::shared_ptr<SDL_Renderer> renderer_;
  Transform toPixels_;
  Rect clip_;
  DrawCommand::Box clipPixels_;
  DrawList frame_, shown_;
  bool shownValid_ = false;
  bool keepsPicture_ = false;
  // What the first calls of a still scene, such as a town's map, drew, so that a change above them
  // need not draw them again. Made once they have stayed the same for a while.
  std::shared_ptr<SDL_Texture> backdrop_;
  DrawList backdropList_;
  std::vector<size_t> recentStarts_;  // The calls that each recent frame kept from the one before.
  ShapedCopies copies_;
};

}  // namespace zumel
