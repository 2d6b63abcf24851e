/*
 * Draws a piece of SVG in two passes, then serves its outline and pixels. The first pass finds
 * where the ink is at one pixel a unit, and the second draws only that area at the wanted
 * resolution. Both measuring and pasting go through raster(), so whichever comes first pays for
 * the drawing and later calls only read it.
 */
#include "content/figures/Cutout.h"

#include <cairo.h>
#include <fmt/format.h>

#include <span>

#include "content/Owned.h"

namespace zumel::content {
namespace {

// The first pass covers 2000 by 2000 units around the origin, and ink beyond that is cut off.
constexpr double reach = 1000;  // No drawing strays further from its origin.
// Out of 255. Fainter pixels are still pasted but do not widen the bounds.
constexpr uint32_t faintestAlpha = 6;

std::string document(const std::string& svg, const Box& view, double resolution) {
  const double width = view.right - view.left, height = view.bottom - view.top;
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}">{}</svg>)",
      std::round(width * resolution), std::round(height * resolution), view.left, view.top, width,
      height, svg);
}

std::vector<Point> findRim(const Image& image, const Transform& toDrawing) {
  // ARGB32 keeps alpha in the top eight bits.
  const auto visible = [](uint32_t pixel) { return pixel >> 24 >= faintestAlpha; };
  const auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(image.surface()));
  std::vector<Point> rim;
  for (int y = 0; y < image.height(); ++y) {
    const std::span row(pixels + y * image.width(), image.width());
    const auto first = std::find_if(row.begin(), row.end(), visible);
    if (first == row.end()) continue;
    // base() points one past the last visible pixel, so ink in pixels 3 to 7 gives the ends 3 and
    // 8.
    for (const auto end : {first, std::find_if(row.rbegin(), row.rend(), visible).base()}) {
      rim.push_back(toDrawing({static_cast<double>(end - row.begin()), y + 0.5}));
    }
  }
  return rim;
}

}  // namespace

Cutout::Cutout(std::string svg, double resolution)
    : svg_(std::move(svg)), resolution_(resolution), hash_(std::hash<std::string>{}(svg_)) {}

const Cutout::Raster& Cutout::raster() const {
  std::call_once(drawn_, [this] {
    const auto ink = Image::inkOf(document(svg_, {-reach, -reach, reach, reach}, 1));
    const auto onPixel = [this](double units, int margin) {
      // Turns a pixel of the first pass into units, snapped to the final pixel grid with a margin.
      // At resolution 2, ink from 990 gives -20, with the margin -22, and so -11 units.
      return (std::round((units - reach) * resolution_) + margin) / resolution_;
    };
    const Box view{onPixel(ink.x, -2), onPixel(ink.y, -2), onPixel(ink.x + ink.width, 2),
                   onPixel(ink.y + ink.height, 2)};
    const Image image = Image::fromSvg(document(svg_, view, resolution_));
    const auto toDrawing =
        Transform::of({view.left, view.top}, 0, {1 / resolution_, 1 / resolution_});
    raster_ = {image, toDrawing, findRim(image, toDrawing)};
  });
  return *raster_;
}

Box Cutout::bounds(const Transform& transform) const {
  Box box;
  // Transforming the rim and not the corners of the image keeps the box tight when a piece is
  // turned. Without ink the box stays empty.
  for (const Point point : raster().rim) box.include(transform(point));
  return box;
}

void Cutout::paste(Image& target, const Transform& transform, double opacity) const {
  // The right side applies first: from raster pixels to drawing units, then to the target.
  const auto [a, b, c, d, e, f] = transform * raster().toDrawing;
  const cairo_matrix_t matrix{a, b, c, d, e, f};
  // Cairo counts references to a source and hangs caches on it, so each paste gets its own.
  cairo_surface_t* shared = raster().image.surface();
  // Wraps the shared pixels without copying them.
  const auto source =
      owned(cairo_image_surface_create_for_data(
                cairo_image_surface_get_data(shared), CAIRO_FORMAT_ARGB32, raster().image.width(),
                raster().image.height(), cairo_image_surface_get_stride(shared)),
            cairo_surface_destroy);
  const auto cairo = owned(cairo_create(target.surface()), cairo_destroy);
  cairo_transform(cairo.get(), &matrix);
  cairo_set_source_surface(cairo.get(), source.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(cairo.get(), opacity);
}

}  // namespace zumel::content
