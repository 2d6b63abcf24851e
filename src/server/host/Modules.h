// The server's modules. They are compiled in and registered under dotted names, which form folders.
// Each is loaded once, by being constructed, and lives until the server ends.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace zumel::server {

class Modules {
 public:
  Modules() = default;
  Modules(const Modules&) = delete;
  ~Modules();

  // The module will be made as T(arguments...).
  template <class T>
  void add(std::string name, auto&... arguments) {
    entries_.push_back({std::move(name), typeid(T),
                        [&arguments...] { return std::shared_ptr<void>(new T(arguments...)); }});
  }
  // The same, for a module that no other keeps a hold on, which may thus be made again while the
  // server runs.
  template <class T>
  void addReloadable(std::string name, auto&... arguments) {
    add<T>(std::move(name), arguments...);
    entries_.back().reloadable = true;
  }

  // Loads every module, in the order of their registration.
  void loadAll();
  // Throws std::out_of_range for a module that was never registered.
  void require(std::string_view name);
  // Every module below the folder, at any depth, in the order of their registration.
  void requireDir(std::string_view folder);
  // Makes the module anew, with a state as fresh as at the start. Throws std::out_of_range for a
  // module that was never registered, and std::logic_error for one that cannot be reloaded.
  void reload(std::string_view name);

  // The names of the modules loaded so far, in the order of their loading.
  std::vector<std::string> loadOrder() const { return order_; }

  // Loads the module first, if need be.
  template <class T>
  T& get() {
    return *static_cast<T*>(get(typeid(T)));
  }

 private:
  struct Entry {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<void>()> make;
    void* module = nullptr;
    bool reloadable = false;
  };

  void* get(std::type_index type);
  void* load(Entry& entry);

  std::vector<Entry> entries_;
  std::vector<std::shared_ptr<void>> loaded_;
  std::vector<std::string> order_;
};

}  // namespace zumel::server
