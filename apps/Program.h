// What every main function does alike: read the command line, run, and report a failure in a line.
#pragma once

#include <CLI/CLI.hpp>
#include <iostream>

namespace zumel {

inline int runProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& run) {
  try {
    app.set_version_flag("--version", app.get_name() + " " ZUMEL_VERSION);
    app.parse(argc, argv);
    run();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const std::exception& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace zumel
