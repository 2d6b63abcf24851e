// Reads a PNG file of 8-bit RGB or RGBA without interlacing, as the content's pictures are, one row
// at a time into memory that the caller gives, so that a picture can be decoded straight into its
// texture instead of into a copy beside it. Anything else is left to SDL_image.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zumel {

class PngRows {
 public:
  // Reads the file's chunks; the pixels are inflated only by read().
  explicit PngRows(const std::filesystem::path& file);

  // A PNG of a kind that this reads. A damaged one may still fail in read().
  bool readable() const { return width_ > 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Without an alpha channel every pixel is opaque.
  bool hasAlpha() const { return channels_ == 4; }

  // Writes the picture in ARGB8888, row y at `pixels` + y × `pitch` bytes. False where the data
  // ends early or does not inflate, after which the rows are not to be trusted.
  bool read(void* pixels, int pitch) const;

 private:
  std::vector<unsigned char> file_;
  // Where the data chunks lie in the file, in order.
  std::vector<std::pair<size_t, size_t>> data_;
  int width_ = 0, height_ = 0, channels_ = 0;
};

}  // namespace zumel
