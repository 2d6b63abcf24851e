/*
 * Builds the content from its sources and prints how many items were remade.
 */
#include "Program.h"
#include "base/FileLookup.h"
#include "content/Builder.h"

int main(int argc, char** argv) {
  std::filesystem::path output = zumel::defaultContentDir();
  // Two levels up from the default output, so a/b/c gives a/content. It is worked out before
  // parsing, so --output does not move it.
  std::filesystem::path source = output.parent_path().parent_path() / "content";

  CLI::App app("Builds a game's content from its sources.", "zumel-content");
  app.add_option("--source", source, "The sources")->type_name("DIR");
  app.add_option("--output", output, "Where the content goes")->type_name("DIR");
  return zumel::runProgram(app, argc, argv, [&] {
    const auto remade = zumel::content::build(source, output);
    std::cout << "content: " << remade << " remade\n";
  });
}
