// One frame as the calls that the renderer is to make, in window pixels. The window keeps the last
// frame that it showed, and shows a new one only when it differs: a still screen costs no drawing.
#pragma once

#include <array>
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
  bool opaque = false;  // It hides what lies under `to`.
  // Where it is not opaque as a whole, the part of `to` that it hides all the same, if any: the
  // middle of a back with round corners.
  Box covered;
  std::vector<Vertex> fan;  // The triangles' corners, three by three.

  bool operator==(const DrawCommand&) const = default;
};

// Turned and stretched pictures as they were drawn. SDL's software renderer turns a picture anew at
// each call, at ten times the cost of a plain copy, while a rocking button shows the same few
// angles over and over: a kept one is then copied at its place. A stretched picture, such as a
// screen's back, comes out slightly otherwise where a clip cuts it, so it would have to be drawn
// whole wherever a change touches it; kept as drawn, any part of it can be copied. The copy is made
// by the same call into a clear picture of its own, and tinted and faded when it is put down, so
// that it comes out as the call would.
class ShapedCopies {
 public:
  using Box = DrawCommand::Box;

  // Past its budget of bytes, a further angle or stretch is drawn as it comes rather than kept.
  explicit ShapedCopies(size_t turnedBudget = size_t{8} << 20,
                        size_t stretchedBudget = size_t{6} << 20)
      : budget_{turnedBudget, stretchedBudget} {}

  // A copy whose picture is stretched, but neither turned nor mirrored.
  static bool isStretched(const DrawCommand& command);

  // Whether drawing this command goes through a copy: a turned one always, a stretched one once
  // it is kept or wanted.
  bool drawsThroughCopy(const DrawCommand& command) const;
  // Draws a copy of command.kind Copy through its copy, making it if the budget has room. The
  // renderer's clip is `clip` after it.
  void draw(SDL_Renderer& renderer, const DrawCommand& command, const Box& clip);
  // Whether a copy of this stretched command has been made, so that a part of it can be drawn
  // alone.
  bool keeps(const DrawCommand& command) const;
  // Asks for a copy of this stretched command at its next drawing. False when the budget has no
  // room for it.
  bool want(const DrawCommand& command);
  // Lets go of the copies that the last frames have not drawn.
  void endFrame();
  void clear() { kept_.clear(), wanted_.clear(), bytes_ = {}; }
  size_t keptBytes() const { return bytes_[0] + bytes_[1]; }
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

  static Key keyOf(const DrawCommand& command);
  static Margin marginOf(const DrawCommand& command);
  static size_t bytesOf(const DrawCommand& command);
  // Which budget a command's copy counts against: 0 for turned, 1 for stretched.
  static int kindOf(const DrawCommand& command) { return command.angle != 0 ? 0 : 1; }
  Kept* make(SDL_Renderer& renderer, const DrawCommand& command, const Key& key);

  std::array<size_t, 2> budget_;
  std::array<size_t, 2> bytes_ = {};
  uint64_t frames_ = 0;
  std::map<Key, Kept> kept_;
  // Stretched copies asked for and not yet made, with the bytes that they will take.
  std::map<Key, size_t> wanted_;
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
  // A stretched picture whose copy `copies` keeps need not be drawn whole; one that stands still
  // is asked for, so that it is kept from the next frame on.
  std::vector<Box> changes(const DrawList& shown, ShapedCopies* copies = nullptr) const;
  // Clears the output to black, then makes every call. Turned and stretched pictures come from
  // `copies` where it has them.
  void replay(SDL_Renderer& renderer, ShapedCopies* copies = nullptr) const;
  // The same inside `areas` only. Under the calls from `first` on lies `backdrop`, which holds
  // what the calls before `first` drew, or black when there is none.
  void replay(SDL_Renderer& renderer, const std::vector<Box>& areas, size_t first = 0,
              SDL_Texture* backdrop = nullptr, ShapedCopies* copies = nullptr) const;
  // How many calls at the start are the same in both lists.
  size_t commonStart(const std::vector<DrawCommand>& other) const;
  // How deep the first `count` calls paint the output, in outputs' worth of pixels, from the last
  // of them that hides all under it: what replaying them all would cost, in copies of the output.
  double depthOfFirst(size_t count) const;
};

}  // namespace zumel
