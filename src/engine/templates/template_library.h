#pragma once

#include <map>

#include "engine/base/current.h"
#include "engine/scene/node.h"
#include "engine/templates/properties.h"

namespace loramel {

// Turns the YAML files of the resource folder "templates" into nodes. docs/templates.md describes the format.
class TemplateLibrary : public Current<TemplateLibrary> {
 public:
  using Factory = std::function<void(Node&, const Properties&)>;

  // Lets nodes carry a component under `key`. With a `shortKey`, "key: value" stands for "key: {shortKey: value}".
  // A node's components are made in the order of their registration.
  void Register(std::string key, Factory factory, std::string shortKey = {});
  // For a component with the constructor `T(Node&, const Properties&)`.
  template <class T>
  void Register(std::string key, std::string shortKey = {}) {
    Register(
        std::move(key), [](Node& node, const Properties& properties) { node.Add<T>(properties); }, std::move(shortKey));
  }

  // Supplies a template's text in place of its file, for tests and tools.
  void Define(std::string name, std::string yaml) { _definitions[std::move(name)] = std::move(yaml); }

  // Throws, naming file and line, when the template is missing or broken.
  Node& Instantiate(std::string_view name, Node& parent);
  // Reads and composes a template ahead of its first use.
  void Preload(std::string_view name) { Composed(name); }

 private:
  friend class TemplateComposer;

  struct ComponentKind {
    std::string key;
    Factory factory;
    std::string shortKey;
  };
  using Entry = std::pair<const std::string, Properties>;

  bool Exists(std::string_view name) const;
  Properties ReadSource(std::string_view name) const;
  const Properties& Theme();
  const Entry& Composed(std::string_view name);
  Node& Build(const Properties& description, Node& parent, std::string_view source, bool isRoot) const;

  std::vector<ComponentKind> _kinds;
  std::map<std::string, std::string, std::less<>> _definitions;
  std::map<std::string, Properties, std::less<>> _composed;
  std::vector<std::string> _beingComposed;
  std::optional<Properties> _theme;
};

inline Node& Instantiate(std::string_view name, Node& parent) {
  return TemplateLibrary::Get().Instantiate(name, parent);
}

// Instantiates a template and gives its root the component that brings it to life.
template <class T, class... Args>
T& Instantiate(std::string_view name, Node& parent, Args&&... args) {
  return Instantiate(name, parent).Add<T>(std::forward<Args>(args)...);
}

}  // namespace loramel
