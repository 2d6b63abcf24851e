#include "engine/PngRows.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "base/FileLookup.h"
#include "engine/Sdl.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

namespace fs = std::filesystem;

std::vector<uint32_t> readRows(const PngRows& png) {
  std::vector<uint32_t> pixels(static_cast<size_t>(png.width() * png.height()));
  if (!png.read(pixels.data(), png.width() * 4)) pixels.clear();
  return pixels;
}

// What SDL_image makes of it, in the same order of bytes.
std::vector<uint32_t> readBySdl(const fs::path& file) {
  const Surface decoded(IMG_Load(file.c_str()));
  if (!decoded) return {};
  const Surface argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  std::vector<uint32_t> pixels;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch);
    pixels.insert(pixels.end(), row, row + argb->w);
  }
  return pixels;
}

// A backdrop without alpha, a large sheet whose rows use every filter, and an icon.
TEST(PngRowsTest, ReadsTheContentsPicturesAsSdlImageDoes) {
  const FileLookup& files = test::sampleContent().files;
  for (const char* path :
       {"res/ui/ultima/back1.png", "res/battle/m/dragon/attack3.png", "res/others/combo.png"}) {
    SCOPED_TRACE(path);
    const fs::path file = files.find(path).value();
    const PngRows png(file);
    ASSERT_TRUE(png.readable());
    EXPECT_EQ(png.hasAlpha(), std::string_view(path) != "res/ui/ultima/back1.png");
    const std::vector<uint32_t> ours = readRows(png), theirs = readBySdl(file);
    ASSERT_EQ(ours.size(), theirs.size());
    EXPECT_TRUE(ours == theirs);
  }
}

// A damaged file reads as nothing, and one of another kind is left to SDL_image.
TEST(PngRowsTest, RefusesWhatItCannotReadWhole) {
  const test::TempDir dir;
  const fs::path sample = test::sampleContent().files.find("res/others/combo.png").value();
  const std::string whole = readFile(sample).value();
  const auto write = [&](const char* name, const std::string& bytes) {
    dir.write(name, bytes);
    return dir.path() / name;
  };

  EXPECT_FALSE(PngRows(write("cut.png", whole.substr(0, whole.size() / 2))).readable());
  EXPECT_FALSE(PngRows(write("other.jpg", "\xff\xd8\xff\xe0")).readable());
  EXPECT_FALSE(PngRows(dir.path() / "none.png").readable());

  // The data chunk's bytes garbled: the chunks read, the pixels do not.
  std::string garbled = whole;
  const size_t data = garbled.find("IDAT") + 4;
  for (size_t i = data + 2; i < data + 64; ++i) garbled[i] = static_cast<char>(~garbled[i]);
  const PngRows damaged(write("garbled.png", garbled));
  ASSERT_TRUE(damaged.readable());
  EXPECT_THAT(readRows(damaged), testing::IsEmpty());

  // A palette with a transparent colour, which SDL_image reads.
  Surface indexed(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 8, SDL_PIXELFORMAT_INDEX8));
  const SDL_Color colours[] = {{255, 0, 0, 0}, {0, 255, 0, 255}};
  SDL_SetPaletteColors(indexed->format->palette, colours, 0, 2);
  const fs::path paletted = dir.path() / "paletted.png";
  ASSERT_EQ(IMG_SavePNG(indexed.get(), paletted.c_str()), 0);
  EXPECT_FALSE(PngRows(paletted).readable());
  EXPECT_THAT(readBySdl(paletted), testing::SizeIs(16));
}

}  // namespace
}  // namespace zumel
