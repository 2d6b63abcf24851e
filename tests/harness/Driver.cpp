/*
 * Drives an engine by fixed steps of virtual time, feeds it touches and text, and searches the
 * nodes it shows. Waiting, tapping and dragging go through step(), which is virtual, so a subclass
 * that overrides it takes part in them all. The searches start from a fresh walk over the visible
 * nodes, and tapping by text or image finds its node that way before touching its middle.
 */
#include "harness/Driver.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/Display.h"
#include "engine/Keyboard.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "support/Fixtures.h"

namespace zumel::test {
namespace {

// A hidden node ends the walk for its whole branch. A parent is listed before its children, so
// later nodes are drawn over earlier ones.
void collectShown(Node& node, std::vector<Node*>& nodes) {
  if (!node.visible()) return;
  nodes.push_back(&node);
  for (const auto& child : node.children()) collectShown(*child, nodes);
}

template <class T>
Node* topmost(const std::vector<Node*>& nodes, const std::string& (T::*read)() const,
              std::string_view wanted) {
  // Searches from the back, where the topmost nodes are, for an exact match.
  const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](Node* node) {
    const auto* typed = dynamic_cast<T*>(node);
    return typed && (typed->*read)() == wanted;
  });
  return found == nodes.rend() ? nullptr : *found;
}

}  // namespace

Driver::Driver(Size window) : engine_(sampleContent().files, "test", window) {}

void Driver::step() {
  // The clock moves first, so whatever reads it during the step finds the time at the step's end.
  clock_.advance(Scheduler::step);
  engine_.step();
}

void Driver::wait(double seconds) {
  // Rounds to the nearest whole number of steps; less than half a step passes no time.
  for (long steps = std::lround(seconds / Scheduler::step); steps > 0; --steps) step();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first step and again after the last, so one that already
  // holds costs no time.
  for (double waited = 0; !condition(); waited += Scheduler::step) {
    if (waited >= seconds) return false;
    step();
  }
  return true;
}

void Driver::touch(Touch::Phase phase, Point point, int finger) {
  engine_.touch({phase, point, finger});
}

void Driver::tap(Point point) {
  touch(Touch::Phase::Began, point);
  // Lets a step pass between press and lift, so that they do not fall into the same one.
  step();
  touch(Touch::Phase::Ended, point);
  step();
}

void Driver::tap(const Node& node) {
  ASSERT_TRUE(node.shown());
  beforeTap(node.toStage()(node.size().center()));
  // beforeTap() may change the stage, so whether the node is shown and where its middle lies are
  // both worked out again. The node itself must outlive that call.
  ASSERT_TRUE(node.shown());
  tap(node.toStage()(node.size().center()));
}

void Driver::tapText(std::string_view text) {
  const Node* node = findText(text);
  // A failed assertion returns from here, so a null node is not tapped; the caller still runs on.
  ASSERT_TRUE(node) << "no " << text << " among " << fmt::format("{}", fmt::join(texts(), " | "));
  tap(*node);
}

void Driver::tapImage(std::string_view path) {
  const Node* node = findImage(path);
  ASSERT_TRUE(node) << "no " << path << " is shown";
  tap(*node);
}

void Driver::drag(Point from, Point to, double seconds) {
  touch(Touch::Phase::Began, from);
  // One move follows each step. The cap at 1 keeps the last from overshooting, and with zero
  // seconds the touch goes straight from start to end.
  for (double moved = 0; moved < seconds; moved += Scheduler::step) {
    step();
    touch(Touch::Phase::Moved,
          from + (to - from) * std::min(1.0, (moved + Scheduler::step) / seconds));
  }
  touch(Touch::Phase::Ended, to);
  step();
}

void Driver::type(std::string_view text) {
  KeyboardTarget* field = engine_.keyboard().target();
  ASSERT_TRUE(field) << "no text field has the keyboard";
  field->insertText(text);
}

std::vector<Node*> Driver::shownNodes() const {
  std::vector<Node*> nodes;
  collectShown(stage(), nodes);
  return nodes;
}

std::vector<std::string> Driver::texts() const { return texts(stage()); }

std::vector<Node*> Driver::shownNodes(const Node& within) const {
  std::vector<Node*> nodes = shownNodes();
  // Climbs from each node towards the root and drops those that do not meet the given one. That
  // node counts as within itself, and if it is hidden the result is empty.
  std::erase_if(nodes, [&within](const Node* node) {
    while (node && node != &within) node = node->parent();
    return !node;
  });
  return nodes;
}

std::vector<std::string> Driver::texts(const Node& within) const {
  std::vector<std::string> texts;
  for (Node* node : shownNodes(within)) {
    const auto* label = dynamic_cast<Text*>(node);
    if (label && !label->text().empty()) texts.push_back(label->text());
  }
  return texts;
}

std::vector<std::string> Driver::row(std::string_view text) const {
  const Node* label = findText(text);
  // The row is the direct parent of the topmost match, so the answer includes the text asked for.
  return label && label->parent() ? texts(*label->parent()) : std::vector<std::string>{};
}

bool Driver::shows(std::string_view part) const {
  return std::ranges::any_of(texts(), [&](auto& text) { return text.find(part) != text.npos; });
}

Node* Driver::findText(std::string_view text) const {
  return topmost(shownNodes(), &Text::text, text);
}

Node* Driver::findText(const Node& within, std::string_view text) const {
  return topmost(shownNodes(within), &Text::text, text);
}

Node* Driver::findImage(std::string_view path) const {
  return topmost(shownNodes(), &Sprite::image, path);
}

void Driver::saveGallery(const std::string& name) {
  const std::filesystem::path gallery = defaultContentDir().replace_filename("gallery");
  // The name may contain folders, which are created first.
  std::filesystem::create_directories((gallery / name).parent_path());
  engine_.display().savePicture(stage(), gallery / (name + ".png"));
}

}  // namespace zumel::test
