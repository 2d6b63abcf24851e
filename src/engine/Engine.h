// The 2D engine: a window, the stage that it shows, and the caches, clock and input that nodes use.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Subscription.h"
#include "engine/Geometry.h"
#include "engine/Scancode.h"
#include "engine/Touch.h"

namespace zumel {

class Audio;
struct BitmapFont;
class Display;
class FileLookup;
class Keyboard;
class Node;
class Scheduler;
struct SpriteSheet;
class SystemFont;
class TextureCache;

class Engine {
 public:
  static constexpr Size designSize{960, 640};

  // A window smaller than the design size shows the stage shrunk, each axis by itself; a larger one
  // gets a larger stage. Throws StartupError when there is no display or no font.
  Engine(const FileLookup& files, const std::string& title, Size frameSize);
  ~Engine();

  // The window as it was opened.
  Size frameSize() const { return frameSize_; }
  // The stage, which is what screens lay themselves out in. It never changes.
  Size winSize() const;

  Node& stage() const;
  const FileLookup& files() const;
  Display& display() const;
  Scheduler& scheduler() const;
  TextureCache& textures() const;
  SystemFont& font() const;
  const BitmapFont& bitmapFont(const std::string& path) const;
  const SpriteSheet& spriteSheet(const std::string& path) const;
  Audio& audio() const;
  Keyboard& keyboard() const;

  // Advances actions and the scheduler by one step.
  void step();
  void touch(const Touch& touch);
  // Handles what the window has received: fingers, the mouse, keys, and being closed.
  void pollInput();

  // Steps in real time, and draws whenever the picture changes, until end() is called. What the
  // first frame need not wait for is done by `afterFirstFrame`, before the first step.
  void run(const std::function<void()>& afterFirstFrame = {});
  // Draws the stage to the window, and lets go of what letGoOfUnseen() found undrawn. For a driver
  // of its own; run() calls it.
  void showFrame();
  void end() { ended_ = true; }
  bool ended() const { return ended_; }

  Signal<> logoutKey;  // Ctrl+L.
  Signal<> backKey;    // A phone's.
  // A key going down (true) or up, unless someone is typing. Repeats are not told.
  Signal<Scancode, bool> keyChanged;
  // True once for each key that goes down, to the first that asks while it is told: a press that
  // closes one screen does not also act on the one that it uncovers.
  bool claimKeyPress();
  // The steps taken so far, and the one at which a key last went down, if one has.
  uint64_t steps() const { return steps_; }
  std::optional<uint64_t> lastKeyPressStep() const { return lastKeyPress_; }

  size_t nodeCount() const { return nodeCount_; }
  // Hands memory that has been freed back to the system: the allocator keeps it otherwise. For
  // after a fight or a login has ended, which let go of much at once.
  void giveBackMemory();
  // The scene has changed: the pictures that the next frame does not draw let their pixels go
  // right after it, rather than some seconds later, and the memory goes back to the system.
  void letGoOfUnseen();
  // Whether what letGoOfUnseen() found is yet to go, after the next frame.
  bool lettingGoOfUnseen() const { return sweepAfterFrame_; }
  // For a scene that opens few screens, such as a fight: the pages of the bitmap fonts, which are
  // held so that a screen opens without reading them, go with the next letGoOfUnseen() if its
  // frame does not draw them. Each is held again once it has been read again.
  void letGoOfFontPages();

 private:
  void holdFontPagesInUse();

  friend class Node;
  struct Parts;

  Size frameSize_;
  bool ended_ = false;
  uint64_t moment_ = 0;  // Counts up whenever something must be put in order.
  uint64_t steps_ = 0;
  bool sweepAfterFrame_ = false;
  size_t nodeCount_ = 0;
  uint64_t keyPresses_ = 0, claimedPress_ = 0;
  std::optional<uint64_t> lastKeyPress_;
  Subscription pressCounter_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace zumel
