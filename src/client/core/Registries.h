// How a feature reaches one above it, and how design data reaches any: by name.
#pragma once

#include <functional>
#include <typeindex>

#include "base/Value.h"
#include "engine/Node.h"

namespace zumel {

struct Core;
class Panel;

// Each screen is built when it is first needed, and then kept for the rest of the login.
class Screens {
 public:
  explicit Screens(Core& core) : core_(core) {}
  ~Screens();

  // The screen will be built as T(core, dependencies...).
  template <class T>
  void add(std::string name, auto&... dependencies) {
    add(std::move(name), typeid(T),
        [this, &dependencies...] { return Node::share(new T(core_, dependencies...)); });
  }

  template <class T>
  T& get() {
    return static_cast<T&>(*find(names_.at(typeid(T))));
  }

  // Null for a name that no feature has registered.
  Panel* find(std::string_view name);
  // A name that no feature has registered is reported missing.
  void open(std::string_view name, const Value& argument = {});
  // These build nothing.
  bool isBuilt(std::string_view name) const;
  bool isOpen(std::string_view name) const;
  void close(std::string_view name);

  bool contains(std::string_view name) const { return entries_.contains(name); }
  std::vector<std::string> names() const;

  // Destroys the screens that were built, newest first.
  void clear();

 private:
  struct Entry {
    std::function<std::shared_ptr<Panel>()> make;
    Panel* built = nullptr;
  };

  void add(std::string name, std::type_index type, std::function<std::shared_ptr<Panel>()> make);

  Core& core_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::type_index, std::string> names_;
  std::vector<std::shared_ptr<Panel>> built_;
};

// Nodes that the tutorial can point at and badges can light up, under dotted names:
// "CharPanel", "CharPanel.trainBtn", "CharPanel.panel.closeBtn", "MainMenuToy.3".
class Anchors {
 public:
  // Finds a grid's cell by its slot key.
  using Finder = std::function<Node*(const Id& key)>;

  void add(std::string name, Node& node);
  // `owner` says for how long the finder may be called.
  void add(std::string name, Node& owner, Finder finder);

  Node* find(std::string_view name, const Id& key = "") const;

 private:
  std::map<std::string, std::pair<NodeRef<>, Finder>, std::less<>> anchors_;
};

// Functions by name, such as those that the rows of "Menu" call.
class Handlers {
 public:
  void add(std::string name, std::function<void()> handler);
  bool contains(std::string_view name) const { return handlers_.contains(name); }
  // A name that no feature has registered is reported missing.
  void call(std::string_view name) const;

 private:
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
};

}  // namespace zumel
