// The options of the programs that open a window.
#pragma once

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "base/FileLookup.h"
#include "engine/Display.h"
#include "engine/Geometry.h"

namespace zumel {

// The constructor gives CLI::App references to these members, and parsing writes through them. The
// object must therefore stay in place until parsing is done, and windowSize means something only
// after that. The default member values are set before the constructor's body runs, so the help
// shows 960x640.
struct ClientOptions {
  explicit ClientOptions(CLI::App& app) {
    app.add_option("--window", window, "The window's size")
        ->type_name("WxH")
        ->capture_default_str();
    app.add_option("--content", content, "The built content")->type_name("DIR");
    app.add_flag(
        "--verbose", verbose,
        "Show the whole log, which is kept in " + (defaultStateDir() / "").string() +
            " (a second window open at once keeps its own beside it, its name ending in -2)");
  }

  Size windowSize() const {
    constexpr Size least = Display::minimumSize;
    int width = 0, height = 0;
    char times = 0;
    std::istringstream text(window);
    text >> width >> times >> height;
    // The eof test turns away trailing text: "960x640" is read to its end, while "960x640px" stops
    // at the p. Both sides must also reach the least size and neither may pass 8000.
    if (!text || !text.eof() || times != 'x' || width < least.width || height < least.height ||
        std::max(width, height) > 8000) {
      throw StartupError(fmt::format("--window: expected WxH, from {}x{} to 8000x8000, not \"{}\"",
                                     least.width, least.height, window));
    }
    return {width, height};
  }

  std::string window = "960x640";
  std::filesystem::path content = defaultContentDir();
  bool verbose = false;
};

}  // namespace zumel
