/*
 * Turns SVG text into pixels, and pixels into PNG or JPEG bytes. Drawing and measuring share one
 * path: parse replaces any emoji by embedded pictures and loads the result into librsvg, and
 * viewportOf then supplies the size in pixels. Errors of the C libraries become ContentError, and
 * their objects are held by owned, so that a throw releases them. Copies of an Image share one
 * surface, so drawing on one shows in the others.
 */
#include "content/Image.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "content/Owned.h"
#include "content/Plan.h"

namespace zumel::content {
namespace {

// Takes over the error and frees it once the exception has copied its message. Does nothing on
// null, so it can follow each call directly.
void throwOn(GError* error) {
  if (error) throw ContentError(owned(error, g_error_free)->message);
}

// Answers a square picture with the glyph's ink in its middle.
Image drawEmoji(const char* emoji) {
  constexpr int side = 144;  // Holds the font's own bitmaps unscaled.
  Image image(side, side);
  const auto cairo = owned(cairo_create(image.surface()), cairo_destroy);
  const auto layout = owned(pango_cairo_create_layout(cairo.get()), g_object_unref);
  const auto font = owned(pango_font_description_from_string("Noto Color Emoji 109px"),
                          pango_font_description_free);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), emoji, -1);
  // Pango would otherwise draw a placeholder box for a glyph that no font has.
  if (pango_layout_get_unknown_glyphs_count(layout.get())) {
    throw ContentError(fmt::format("no emoji {}", emoji));
  }
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
  // The ink may start away from the layout's origin, so its offset is taken off again. Ink 136
  // wide that starts at 2 has left = 4 and is drawn from 2, which puts its edge at 4.
  const int left = (side - ink.width) / 2, top = (side - ink.height) / 2;
  cairo_move_to(cairo.get(), left - ink.x, top - ink.y);
  pango_cairo_show_layout(cairo.get(), layout.get());
  return image;
}

// librsvg draws emoji without their colours, so Pango draws them and they go in as pictures.
std::string embedEmoji(const std::string& svg) {
  if (svg.find("<emoji") == std::string::npos) return svg;
  pugi::xml_document document;
  if (const auto result = document.load_string(svg.c_str()); !result) {
    throw ContentError(result.description());
  }
  // The node set is complete before the loop starts, so renaming nodes inside it is harmless to
  // the search.
  for (const auto& found : document.select_nodes("//emoji")) {
    pugi::xml_node node = found.node();
    const std::string png = drawEmoji(node.text().get()).encode();
    const auto base64 =
        owned(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    // The picture is 144 wide for 128 of ink, hence 1.125. A size of 48 gives a side of 54, and a
    // centre of 32 then puts the corner at 32 - 27 = 5.
    const double side = node.attribute("size").as_double() * 1.125;  // The margin around the ink.
    node.set_name("image");
    // The emoji's text has been drawn by now and has no place inside an image element.
    node.remove_children();
    for (const char* axis : {"x", "y"}) {
      const double centre = node.attribute(axis).as_double();
      node.remove_attribute(axis);
      node.append_attribute(axis) = centre - side / 2;
    }
    node.append_attribute("width") = side;
    node.append_attribute("height") = side;
    node.append_attribute("href") = fmt::format("data:image/png;base64,{}", base64.get()).c_str();
  }
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return text.str();
}

// Each caller gets a handle of its own, which is released with the returned pointer.
auto parse(const std::string& svg) {
  const std::string plain = embedEmoji(svg);
  GError* error = nullptr;
  auto drawing = owned(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(plain.data()),
                                                 plain.size(), &error),
                       g_object_unref);
  throwOn(error);
  return drawing;
}

// Fails for a size in percentages, which has no meaning in pixels without a surrounding page.
RsvgRectangle viewportOf(RsvgHandle* drawing) {
  RsvgRectangle viewport{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing, &viewport.width, &viewport.height)) {
    throw ContentError("the drawing states no width and height");
  }
  return viewport;
}

// JPEG has no transparency, so alpha is dropped. Cairo's colours are already multiplied by alpha,
// which makes the result look as if painted over black.
std::string encodeJpeg(const Image& image) {
  const auto pixels = owned(
      gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, image.width(), image.height()), g_object_unref);
  const auto* source = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(image.surface()));
  for (int y = 0; y < image.height(); ++y) {
    // Rows of the pixbuf may be padded: 5 pixels take 15 bytes but a row takes 16. Cairo's rows of
    // 4-byte pixels have no gaps, so source simply runs on.
    guchar* out = gdk_pixbuf_get_pixels(pixels.get()) + y * gdk_pixbuf_get_rowstride(pixels.get());
    for (int x = 0; x < image.width(); ++x, ++source) {
      // Each pixel is one number, 0xAARRGGBB: 0xFF336699 gives the bytes 33, 66, 99.
      for (const int shift : {16, 8, 0}) *out++ = static_cast<guchar>(*source >> shift);
    }
  }
  gchar* bytes = nullptr;
  gsize size = 0;
  GError* error = nullptr;
  gdk_pixbuf_save_to_buffer(pixels.get(), &bytes, &size, "jpeg", &error, "quality", "92", nullptr);
  throwOn(error);
  // The size is passed because the bytes may contain zeros. The string copies them before the
  // buffer is freed.
  return {owned(bytes, g_free).get(), size};
}

}  // namespace

// A new surface is fully transparent.
Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy) {}

Image Image::fromSvg(const std::string& svg) {
  const auto drawing = parse(svg);
  const RsvgRectangle viewport = viewportOf(drawing.get());
  GError* error = nullptr;
  // Rounded up so that a fraction of a pixel is not cut off: a width of 99.5 gets 100 pixels. The
  // viewport keeps 99.5, so the drawing is not stretched.
  Image image(std::ceil(viewport.width), std::ceil(viewport.height));
  const auto cairo = owned(cairo_create(image.surface()), cairo_destroy);
  rsvg_handle_render_document(drawing.get(), cairo.get(), &viewport, &error);
  throwOn(error);
  return image;
}

Image::Ink Image::inkOf(const std::string& svg) {
  const auto drawing = parse(svg);
  const RsvgRectangle viewport = viewportOf(drawing.get());
  RsvgRectangle ink{};
  GError* error = nullptr;
  // The null id asks for the whole document rather than one element.
  rsvg_handle_get_geometry_for_layer(drawing.get(), nullptr, &viewport, &ink, nullptr, &error);
  throwOn(error);
  return {ink.x, ink.y, ink.width, ink.height};
}

int Image::width() const { return cairo_image_surface_get_width(surface()); }
int Image::height() const { return cairo_image_surface_get_height(surface()); }

// Blends over what is there, by alpha. Whatever falls outside the surface is cut off.
void Image::draw(const Image& image, int x, int y) {
  const auto cairo = owned(cairo_create(surface()), cairo_destroy);
  cairo_set_source_surface(cairo.get(), image.surface(), x, y);
  cairo_paint(cairo.get());
}

std::string Image::encode(std::string_view fileName) const {
  // Finishes pending drawing, since encodeJpeg reads the pixels directly.
  cairo_surface_flush(surface());
  if (fileName.ends_with(".jpg")) return encodeJpeg(*this);
  std::string png;
  // Cairo hands over the PNG in chunks and passes the string back as the untyped pointer.
  const auto append = [](void* out, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(out)->append(bytes, bytes + size);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surface(), append, &png);
  return png;
}

}  // namespace zumel::content
