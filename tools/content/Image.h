// A picture in memory, on which SVG drawings and text can be drawn.
#pragma once

#include <memory>
#include <string>

using cairo_surface_t = struct _cairo_surface;

namespace zumel::content {

class Image {
 public:
  Image(int width, int height);

  // At the size that the drawing states. Besides SVG proper it may hold colour emoji, each
  // centred on its point: <emoji x="32" y="32" size="48">🗡</emoji>.
  static Image fromSvg(const std::string& svg);

  // The area that a drawing covers, found without drawing it.
  struct Ink {
    double x, y, width, height;
  };
  static Ink inkOf(const std::string& svg);

  int width() const;
  int height() const;
  cairo_surface_t* surface() const { return surface_.get(); }

  // With its top left corner at (x, y).
  void draw(const Image& image, int x, int y);

  // As PNG or JPEG, by the file name's extension.
  std::string encode(std::string_view fileName = ".png") const;

 private:
  std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace zumel::content
