#include "ClientOptions.h"
#include "Program.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "client/fight/ControlCircle.h"
#include "client/shell/DesktopPlatform.h"
#include "client/shell/Game.h"
#include "data/Content.h"
#include "engine/Engine.h"
#include "net/Certificate.h"

namespace {

std::string trustedFingerprint(const std::filesystem::path& file) {
  const std::string fingerprint = zumel::fingerprintOfPem(zumel::readFile(file).value_or(""));
  if (fingerprint.empty()) throw zumel::StartupError("--trust: no certificate in " + file.string());
  return fingerprint;
}

}  // namespace

namespace {

// The keys as the fight's stick lists them, so that the two cannot drift apart.
std::string keyHelp() {
  using zumel::ControlCircle;
  using enum zumel::SkillPad::Place;
  std::string arrows, letters, buttons;
  for (const ControlCircle::KeyBinding& binding : ControlCircle::keyBindings()) {
    if (!binding.button) {
      (std::string_view(binding.name).size() == 1 ? letters : arrows) += binding.name;
      continue;
    }
    static const std::map<zumel::SkillPad::Place, const char*> words{
        {Attack, "attack"},      {Skill1, "first skill"}, {Skill2, "second skill"},
        {Skill3, "third skill"}, {Ultimate, "ultimate"},  {Forward, "dash"}};
    buttons += fmt::format("\n  {:<8}{}", binding.name, words.at(*binding.button));
  }
  return "\nIn a fight, keys work as the stick and buttons do, under any keyboard layout; holding "
         "a "
         "key holds its button.\n  " +
         arrows + " or " + letters + "  move" + buttons +
         "\nEsc closes the screen on top. Ctrl+L logs out.";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zumel;
  std::string server = Endpoint().text();
  std::filesystem::path trust;

  CLI::App app("Zumel, an online action role-playing game.", "zumel");
  app.add_option("--server", server, "The server")->type_name("HOST:PORT")->capture_default_str();
  app.add_option("--trust", trust,
                 "The server's certificate, in place of trusting whichever it shows the first time")
      ->type_name("FILE");
  ClientOptions options(app);
  app.footer(keyHelp());
  return runProgram(app, argc, argv, [&] {
    const LogFile log(defaultStateDir() / "client.log", options.verbose);
    const Endpoint endpoint = Endpoint::parse(server);
    const std::string trusted = trust.empty() ? "" : trustedFingerprint(trust);
    const Size window = options.windowSize();
    // Before the first frame, only what the login screen shows: the design data, the window, its
    // fonts and the screen itself. The resource index, which only figures need, is read just
    // after it, and a damaged one still ends the start; the connection sets up TLS at the first
    // step, and the sound and keyring libraries are opened when first used.
    const Content content(options.content, Content::Reading::allButIndex);
    Engine engine(content.files, "Zumel", window);
    const SystemClock clock;
    DesktopPlatform platform(defaultConfigDir());
    const auto connection = makeTlsConnection();

    const Game game({engine, content, clock, platform, *connection, endpoint, trusted});
    engine.run([&] { content.readIndex(); });
  });
}
