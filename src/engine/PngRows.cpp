/*
 * Decodes a PNG in two stages. The constructor loads the whole file, checks the header and notes
 * where the compressed chunks lie; it sets the width only at the end, so an early return leaves
 * readable() false. read() inflates those chunks as one stream, a filtered row at a time, undoes
 * the filter against the row above and packs the pixels into the caller's memory.
 */
#include "engine/PngRows.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>

namespace zumel {
namespace {

constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint32_t largest = 16384;  // As SDL's textures.
constexpr int rgb = 2, rgba = 6;

uint32_t bigEndian(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// Picks the neighbour nearest to left + up - upLeft, and the format fixes the order of ties: left,
// up, upLeft. With 10, 20 and 12 the guess is 18, the distances are 8, 2 and 6, and the answer is
// 20.
unsigned char paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up);
  const int toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<unsigned char>(left);
  return static_cast<unsigned char>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes the row's filter against the row above, `bpp` bytes a pixel.
bool unfilter(int filter, unsigned char* row, const unsigned char* above, size_t length,
              size_t bpp) {
  // Works in place from left to right, so the bytes at i - bpp are already restored. Sums wrap at
  // 256, as the format wants: 200 + 100 gives 44.
  switch (filter) {
    case 0: return true;
    case 1:
      for (size_t i = bpp; i < length; ++i) row[i] += row[i - bpp];
      return true;
    case 2:
      for (size_t i = 0; i < length; ++i) row[i] += above[i];
      return true;
    case 3:
      for (size_t i = 0; i < length; ++i) {
        const int left = i >= bpp ? row[i - bpp] : 0;
        row[i] += static_cast<unsigned char>((left + above[i]) >> 1);
      }
      return true;
    case 4:
      for (size_t i = 0; i < length; ++i) {
        const bool first = i < bpp;
        row[i] += paeth(first ? 0 : row[i - bpp], above[i], first ? 0 : above[i - bpp]);
      }
      return true;
    default: return false;
  }
}

struct Inflater {
  Inflater() { ready = inflateInit(&stream) == Z_OK; }
  Inflater(const Inflater&) = delete;
  ~Inflater() {
    if (ready) inflateEnd(&stream);
  }

  z_stream stream{};
  bool ready = false;
};

}  // namespace

PngRows::PngRows(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = stream ? static_cast<std::streamoff>(stream.tellg()) : 0;
  if (size <= 0) return;
  file_.resize(static_cast<size_t>(size));
  stream.seekg(0);
  if (!stream.read(reinterpret_cast<char*>(file_.data()), static_cast<std::streamsize>(size))) {
    file_.clear();
  }
  if (file_.size() < signature.size() ||
      !std::equal(signature.begin(), signature.end(), file_.begin())) {
    return;
  }
  uint32_t width = 0, height = 0;
  int channels = 0;
  // A chunk has 12 bytes beside its data: length, type and checksum, 4 each.
  for (size_t at = signature.size(); at + 12 <= file_.size();) {
    const size_t length = bigEndian(&file_[at]);
    const std::string_view type(reinterpret_cast<const char*>(&file_[at + 4]), 4);
    const size_t data = at + 8;
    // The right side cannot go below 0, as the loop made sure of 12 bytes, and no sum is formed
    // that a huge length could overflow.
    if (length > file_.size() - data - 4) return;
    if (type == "IHDR") {
      const unsigned char* header = &file_[data];
      if (length != 13 || header[8] != 8 || header[10] != 0 || header[11] != 0 || header[12] != 0) {
        return;
      }
      width = bigEndian(header);
      height = bigEndian(header + 4);
      // Another colour type leaves 0, which the branch below turns away.
      channels = header[9] == rgba ? 4 : header[9] == rgb ? 3 : 0;
    } else if (channels == 0) {
      return;  // The header comes first.
    } else if (type == "IDAT") {
      // An empty chunk would leave inflate() without input and end fill() too soon.
      if (length > 0) data_.emplace_back(data, length);
    } else if (type == "tRNS") {
      return;  // A colour that stands for transparency.
    } else if (type == "IEND") {
      break;
    }
    at = data + length + 4;
  }
  if (data_.empty() || width == 0 || height == 0 || width > largest || height > largest) return;
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
  channels_ = channels;
}

bool PngRows::read(void* pixels, int pitch) const {
  if (!readable()) return false;
  Inflater inflater;
  if (!inflater.ready) return false;
  z_stream& zip = inflater.stream;
  const auto bpp = static_cast<size_t>(channels_);
  const size_t length = static_cast<size_t>(width_) * bpp;
  // The row begins with its filter byte. Above the first row the format assumes zeros.
  std::vector<unsigned char> row(length + 1), above(length, 0);
  size_t chunk = 0;
  // Inflates `size` bytes into `out`, taking the data chunks in turn. Answers the last result, or
  // Z_BUF_ERROR where the data ends first.
  const auto fill = [&](unsigned char* out, size_t size) {
    zip.next_out = out;
    zip.avail_out = static_cast<uInt>(size);
    int result = Z_OK;
    while (zip.avail_out > 0 && result == Z_OK) {
      // Input left over from one call serves the next, so rows and chunks need not end together.
      if (zip.avail_in == 0 && chunk < data_.size()) {
        zip.next_in = const_cast<unsigned char*>(&file_[data_[chunk].first]);
        zip.avail_in = static_cast<uInt>(data_[chunk].second);
        ++chunk;
      }
      result = inflate(&zip, Z_NO_FLUSH);
    }
    return result;
  };
  bool ended = false;
  for (int y = 0; y < height_; ++y) {
    const int result = fill(row.data(), row.size());
    if (zip.avail_out > 0 || (result != Z_OK && result != Z_STREAM_END)) return false;
    ended = result == Z_STREAM_END;
    unsigned char* bytes = row.data() + 1;
    if (!unfilter(row[0], bytes, above.data(), length, bpp)) return false;
    // The address must suit a uint32_t, so `pixels` and `pitch` must be multiples of 4.
    auto* out = reinterpret_cast<uint32_t*>(static_cast<char*>(pixels) + y * pitch);
    for (int x = 0; x < width_; ++x, bytes += bpp) {
      const uint32_t alpha = bpp == 4 ? bytes[3] : 0xff;
      // Red 0x12, green 0x34 and blue 0x56 without alpha give 0xff123456.
      out[x] = alpha << 24 | uint32_t{bytes[0]} << 16 | uint32_t{bytes[1]} << 8 | bytes[2];
    }
    std::memcpy(above.data(), row.data() + 1, length);
  }
  // The data goes on to its end, whose checksum tells a damaged file from a sound one, and holds
  // nothing past the last row.
  unsigned char extra = 0;
  // An extra byte that was not written leaves avail_out at 1.
  return ended || (fill(&extra, 1) == Z_STREAM_END && zip.avail_out == 1);
}

}  // namespace zumel
