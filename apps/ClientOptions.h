// The options of the programs that open a window.
#pragma once

#include <CLI/CLI.hpp>

#include "base/FileLookup.h"
#include "engine/Geometry.h"

namespace zumel {

struct ClientOptions {
  explicit ClientOptions(CLI::App& app) {
    app.add_option("--window", window, "The window's size")
        ->type_name("WxH")
        ->capture_default_str();
    app.add_option("--content", content, "The built content")->type_name("DIR");
  }

  Size windowSize() const {
    int width = 0, height = 0;
    char times = 0;
    std::istringstream text(window);
    text >> width >> times >> height;
    if (!text || !text.eof() || times != 'x' || std::min(width, height) < 100 ||
        std::max(width, height) > 8000) {
      throw StartupError("--window: expected WxH, each from 100 to 8000, not \"" + window + '"');
    }
    return {width, height};
  }

  std::string window = "960x640";
  std::filesystem::path content = defaultContentDir();
};

}  // namespace zumel
