#include "engine/Engine.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/BitmapFont.h"
#include "engine/Display.h"
#include "engine/Input.h"
#include "engine/Keyboard.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/SpriteSheet.h"
#include "engine/SystemFont.h"
#include "engine/Texture.h"
#include "engine/TouchDispatcher.h"

namespace zumel {

struct Engine::Parts {
  Parts(Engine& engine, const FileLookup& lookup, const std::string& title)
      : files(lookup),
        display(title, engine.frameSize(), engine.winSize()),
        stage(std::make_shared<Node>(engine)) {}

  const FileLookup& files;
  Display display;
  TextureCache textures{files, display.renderer()};
  SystemFont font{display.renderer()};
  std::map<std::string, BitmapFont> bitmapFonts;
  struct FontPage {
    TexturePtr texture;
    // Held (see bitmapFont()), or loose until it has let its pixels go, and then gone until it
    // reads them again.
    enum { Held, Loose, Gone } state;
  };
  std::vector<FontPage> fontPages;
  std::map<std::string, SpriteSheet> spriteSheets;
  Audio audio{files};
  Keyboard keyboard{display};
  Scheduler scheduler;
  TouchDispatcher touches;
  std::shared_ptr<Node> stage;
};

Engine::Engine(const FileLookup& files, const std::string& title, Size frameSize)
    : frameSize_(frameSize), parts_(std::make_unique<Parts>(*this, files, title)) {
  // Pictures of a megabyte and more come and go with every scene. Each is mapped on its own, so
  // that its memory goes back to the system when it goes: the allocator would otherwise serve them
  // from its heap once one had been freed, where what they leave stays until a trim, and a fight's
  // loader climbs over the holes of the pictures it has just decoded and converted.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  stage().enterStage();
  // The first listener, so the count is up to date for every other.
  pressCounter_ = keyChanged.connect([this](Scancode, bool down) {
    if (!down) return;
    ++keyPresses_;
    lastKeyPress_ = steps_;
  });
}

bool Engine::claimKeyPress() {
  if (claimedPress_ == keyPresses_) return false;
  claimedPress_ = keyPresses_;
  return true;
}

Engine::~Engine() { stage().removeAllChildren(); }

Size Engine::winSize() const {
  return {std::max(frameSize_.width, designSize.width),
          std::max(frameSize_.height, designSize.height)};
}

Node& Engine::stage() const { return *parts_->stage; }
const FileLookup& Engine::files() const { return parts_->files; }
Display& Engine::display() const { return parts_->display; }
Scheduler& Engine::scheduler() const { return parts_->scheduler; }
TextureCache& Engine::textures() const { return parts_->textures; }
SystemFont& Engine::font() const { return parts_->font; }
Audio& Engine::audio() const { return parts_->audio; }
Keyboard& Engine::keyboard() const { return parts_->keyboard; }

const BitmapFont& Engine::bitmapFont(const std::string& path) const {
  const auto [entry, made] = parts_->bitmapFonts.try_emplace(path, files(), path);
  if (made && !entry->second.picture.empty()) {
    // Every screen's title is cut from one of a few large pages, which take long to read: were
    // they let go while no screen is open, each opening would stall. A fight, which opens few
    // screens, lets them go: see letGoOfFontPages().
    TexturePtr page = textures().get(entry->second.picture);
    page->holdPixels();
    parts_->fontPages.push_back({std::move(page), Parts::FontPage::Held});
  }
  return entry->second;
}

const SpriteSheet& Engine::spriteSheet(const std::string& path) const {
  return parts_->spriteSheets.try_emplace(path, files(), path).first->second;
}

void Engine::step() {
  Node::Children acting;
  stage().collectActing(acting);
  for (auto& node : acting) std::exchange(node, nullptr)->advanceActions(Scheduler::step);
  scheduler().advance();
  // Every five seconds.
  if (++steps_ % 300 == 0) {
    holdFontPagesInUse();
    if (textures().letGoOfIdle() > 0) giveBackMemory();
  }
}

void Engine::giveBackMemory() { malloc_trim(0); }

void Engine::letGoOfFontPages() {
  for (auto& [page, state] : parts_->fontPages) {
    if (state == Parts::FontPage::Held) page->releasePixels();
    state = Parts::FontPage::Loose;
  }
}

void Engine::holdFontPagesInUse() {
  for (auto& [page, state] : parts_->fontPages) {
    const bool read = page->heldBytes() > 0;
    if (state == Parts::FontPage::Loose && !read) state = Parts::FontPage::Gone;
    if (state == Parts::FontPage::Gone && read) {
      page->holdPixels();
      state = Parts::FontPage::Held;
    }
  }
}

void Engine::letGoOfUnseen() {
  textures().countAllAsIdle();
  sweepAfterFrame_ = true;
}

void Engine::touch(const Touch& touch) { parts_->touches.dispatch(stage(), touch); }

void Engine::pollInput() { handleWindowEvents(*this); }

void Engine::showFrame() {
  display().present(stage());
  if (std::exchange(sweepAfterFrame_, false)) {
    display().letGoOfShapedCopies();
    textures().letGoOfIdle();
    holdFontPagesInUse();
    giveBackMemory();
  }
}

void Engine::run(const std::function<void()>& afterFirstFrame) {
  using Clock = std::chrono::steady_clock;
  constexpr auto stepLength = std::chrono::nanoseconds(static_cast<int64_t>(1e9 * Scheduler::step));
  // After a stall the game loses time, where catching up would race.
  constexpr auto maxBacklog = 8 * stepLength;

  // The first picture goes up before anything else is done, such as connecting.
  display().present(stage());
  if (afterFirstFrame) afterFirstFrame();
  uint64_t steps = 0, shownAt = 0;
  auto due = Clock::now();
  for (auto wake = due; !ended_; std::this_thread::sleep_until(wake)) {
    pollInput();
    const auto now = Clock::now();
    for (due = std::max(due, now - maxBacklog); due <= now && !ended_; due += stepLength) {
      step();
      ++steps;
    }
    // Only a step can change the picture, and the input comes just before one.
    const auto perFrame = static_cast<uint64_t>(display().stepsPerFrame());
    if (steps - shownAt >= perFrame) {
      shownAt = steps;
      showFrame();
    }
    // What the steps between two frames do shows only in the next, so they are taken together,
    // just before it: the loop wakes once a frame, and finds what they touch still at hand.
    wake = due + static_cast<int64_t>(perFrame - 1 - std::min(steps - shownAt, perFrame - 1)) *
                     stepLength;
  }
}

}  // namespace zumel
