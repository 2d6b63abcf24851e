// One frame as the calls that the renderer is to make, in window pixels. The window keeps the last
// frame that it showed, and shows a new one only when it differs: a still screen costs no drawing.
#pragma once

#include <cstdint>
#include <memory>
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
  // Clears the output to black, then makes every call.
  void replay(SDL_Renderer& renderer) const;
  // The same inside `areas` only. Under the calls from `first` on lies `backdrop`, which holds
  // what the calls before `first` drew, or black when there is none.
  void replay(SDL_Renderer& renderer, const std::vector<Box>& areas, size_t first = 0,
              SDL_Texture* backdrop = nullptr) const;
  // How many calls at the start are the same in both lists.
  size_t commonStart(const std::vector<DrawCommand>& other) const;
};

}  // namespace zumel
