// Plays an engine without a display and on a virtual clock: lets time pass, touches the stage,
// reads what it shows, and takes pictures. What it is told to tap must be there, or the test fails.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace zumel::test {

class Driver {
 public:
  // With the sample game's files.
  explicit Driver(Size window = Engine::designSize);
  virtual ~Driver() = default;

  Engine& engine() { return engine_; }
  Node& stage() const { return engine_.stage(); }
  ManualClock& clock() { return clock_; }

  virtual void step();
  void wait(double seconds);
  // Steps until the condition holds. Answers false if it has not after so many virtual seconds.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 20);

  void touch(Touch::Phase phase, Point point, int finger = 0);
  void tap(Point point);
  // The node's middle, wherever it now is on the stage.
  void tap(const Node& node);
  void tapText(std::string_view text);
  void tapImage(std::string_view path);
  void drag(Point from, Point to, double seconds = 0.2);
  // Into the text field that has the keyboard.
  void type(std::string_view text);

  // These look at what is shown, in drawing order; the finders give the topmost.
  std::vector<Node*> shownNodes() const;
  std::vector<std::string> texts() const;
  // The same for one node and what it holds, such as a row of a list.
  std::vector<Node*> shownNodes(const Node& within) const;
  std::vector<std::string> texts(const Node& within) const;
  // The texts of the row that shows this one, such as a caption's: of its holder, or none.
  std::vector<std::string> row(std::string_view text) const;
  // Whether any text contains this.
  bool shows(std::string_view part) const;
  Node* findText(std::string_view text) const;
  // The same among what one node holds, such as the value in a row.
  Node* findText(const Node& within, std::string_view text) const;
  Node* findImage(std::string_view path) const;
  template <class T>
  T* find() const {
    T* topmost = nullptr;
    for (Node* node : shownNodes()) {
      if (auto* found = dynamic_cast<T*>(node)) topmost = found;
    }
    return topmost;
  }

  // What stands beside a text: in the nearest of its holders that shows a T besides the text
  // itself, the first such T. So a row's button or value is found by the row's caption.
  template <class T>
  T* findBeside(std::string_view text) const {
    const Node* label = findText(text);
    for (const Node* holder = label ? label->parent() : nullptr; holder;
         holder = holder->parent()) {
      for (Node* node : shownNodes(*holder)) {
        if (auto* found = dynamic_cast<T*>(node); found && node != label) return found;
      }
    }
    return nullptr;
  }

  // Writes "gallery/<name>.png" in the build folder.
  void saveGallery(const std::string& name);

 protected:
  // Before a node is tapped at this point of the stage.
  virtual void beforeTap(Point) {}

 private:
  ManualClock clock_;
  Engine engine_;
};

}  // namespace zumel::test
