// One frame as the calls that the renderer is to make, in window pixels. The window keeps the last
// frame that it showed, and shows a new one only when it differs: a still screen costs no drawing.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace zumel {

struct DrawCommand {
  enum class Kind : uint8_t { Copy, Fill, Fan };
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Box&) const = default;
  };
  struct Vertex {
    float x = 0, y = 0, u = 0, v = 0;
    bool operator==(const Vertex&) const = default;
  };

  Kind kind = Kind::Copy;
  // Held, so that no other texture can take its address while the frame is kept.
  std::shared_ptr<SDL_Texture> texture;
  Box clip, from, to;
  double angle = 0;
  int flip = 0;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool opaque = false;      // It hides what lies under `to`.
  std::vector<Vertex> fan;  // The triangles' corners, three by three.

  bool operator==(const DrawCommand&) const = default;
};

// Turned pictures as they were drawn. SDL's software renderer turns a picture anew at each call, at
// ten times the cost of a plain copy, while a rocking button shows the same few angles over and
// over: a kept one is then copied at its place. The copy is made by the same call into a clear
// picture of its own, and tinted and faded when it is put down, so that it comes out as the call
// would.
class TurnedCopies {
 public:
  // Past `budget` bytes, further angles are drawn as they come rather than kept.
  explicit TurnedCopies(size_t budget = size_t{8} << 20) : budget_(budget) {}

  // Draws a copy of command.kind Copy whose angle is not 0. The renderer's clip is `clip` after it.
  void draw(SDL_Renderer& renderer, const DrawCommand& command, const DrawCommand::Box& clip);
  // Lets go of the copies that the last frames have not drawn.
  void endFrame();
  void clear() { kept_.clear(), bytes_ = 0; }
  size_t keptBytes() const { return bytes_; }
  size_t size() const { return kept_.size(); }

 private:
  // The picture, the part of it, the size drawn, the angle and the mirroring.
  using Key = std::tuple<const SDL_Texture*, int, int, int, int, int, int, double, int>;
  struct Margin {
    int x = 0, y = 0;
  };
  struct Kept {
    std::weak_ptr<SDL_Texture> source;  // The key's address is only the source's while it lives.
    std::shared_ptr<SDL_Texture> picture;
    Margin margin;  // Around the size drawn, on either side.
    size_t bytes = 0;
    uint64_t usedAt = 0;
  };

  Kept* make(SDL_Renderer& renderer, const DrawCommand& command, const Key& key);

  size_t budget_;
  size_t bytes_ = 0;
  uint64_t frames_ = 0;
  std::map<Key, Kept> kept_;
};

struct DrawList {
  using Box = DrawCommand::Box;

  int width = 0, height = 0;  // Of the renderer's output.
  std::vector<DrawCommand> commands;

  bool operator==(const DrawList&) const = default;
  void clear(int outputWidth, int outputHeight);

  // Where this frame can look different from `shown`: a few boxes that cover every command that
  // is not the same at the same place in both lists. A pixel outside them is covered by the same
  // commands in the same order, so it keeps its colour.
  std::vector<Box> changes(const DrawList& shown) const;
  // Clears the output to black, then makes every call. Turned pictures come from `turned` if given.
  void replay(SDL_Renderer& renderer, TurnedCopies* turned = nullptr) const;
  // The same inside `areas` only. Under the calls from `first` on lies `backdrop`, which holds
  // what the calls before `first` drew, or black when there is none.
  void replay(SDL_Renderer& renderer, const std::vector<Box>& areas, size_t first = 0,
              SDL_Texture* backdrop = nullptr, TurnedCopies* turned = nullptr) const;
  // How many calls at the start are the same in both lists.
  size_t commonStart(const std::vector<DrawCommand>& other) const;
  // How deep the first `count` calls paint the output, in outputs' worth of pixels, from the last
  // of them that hides all under it: what replaying them all would cost, in copies of the output.
  double depthOfFirst(size_t count) const;
};

}  // namespace zumel
