// Decoding the content's pictures: the engine's own reader, which writes straight where the pixels
// are kept, against SDL_image with the change of byte order that the engine then makes. The
// dragon's largest sheet, a map's tile without alpha, and a small icon.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <span>

#include "base/FileLookup.h"
#include "engine/PngRows.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

std::filesystem::path sample(const char* path) {
  return test::sampleContent().files.find(path).value();
}

void OwnReader(benchmark::State& state, const char* path) {
  const std::filesystem::path file = sample(path);
  std::vector<uint32_t> pixels;
  for ([[maybe_unused]] auto _ : state) {
    const PngRows png(file);
    pixels.resize(static_cast<size_t>(png.width() * png.height()));
    if (!png.read(pixels.data(), png.width() * 4)) state.SkipWithError("does not read");
    benchmark::DoNotOptimize(pixels.data());
  }
}

void SdlImage(benchmark::State& state, const char* path) {
  const std::filesystem::path file = sample(path);
  for ([[maybe_unused]] auto _ : state) {
    SDL_Surface* picture = IMG_Load(file.c_str());
    if (!picture) state.SkipWithError("does not read");
    if (picture && picture->format->format == SDL_PIXELFORMAT_ABGR8888) {
      for (int y = 0; y < picture->h; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<char*>(picture->pixels) + y * picture->pitch);
        for (uint32_t& pixel : std::span(row, picture->w)) {
          pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
        }
      }
    }
    benchmark::DoNotOptimize(picture);
    SDL_FreeSurface(picture);
  }
}

constexpr const char* sheet = "res/battle/m/dragon/attack3.png";
constexpr const char* tile = "res/scene/volcano/1/0.png";
constexpr const char* icon = "res/others/combo.png";

BENCHMARK_CAPTURE(OwnReader, Sheet, sheet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SdlImage, Sheet, sheet)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OwnReader, Tile, tile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SdlImage, Tile, tile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OwnReader, Icon, icon)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SdlImage, Icon, icon)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zumel
