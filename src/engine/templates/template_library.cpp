/*
 * Loads templates, caches their composed descriptions and builds nodes from them. Instantiate
 * takes a description from Composed, which runs a TemplateComposer on first use, and passes it to
 * Build, which recurses through the children. The composer calls Composed again for "use", so a
 * list of names in progress guards against cycles. Cached descriptions and the theme are not
 * renewed by a later Define or Register.
 */
#include "engine/templates/template_library.h"

#include "engine/resources/resources.h"
#include "engine/templates/node_properties.h"
#include "engine/templates/template_composer.h"

namespace loramel {
namespace {

constexpr std::string_view THEME = "Shared/theme";

std::string FileOf(std::string_view name) { return fmt::format("templates/{}.yaml", name); }

}  // namespace

void TemplateLibrary::Register(std::string key, Factory factory, std::string shortKey) {
  ComponentKind kind{key, std::move(factory), std::move(shortKey)};
  // Registering a key again replaces the entry in place, so it keeps its position in the build
  // order.
  const auto existing = std::ranges::find(_kinds, key, &ComponentKind::key);
  (existing == _kinds.end() ? _kinds.emplace_back() : *existing) = std::move(kind);
}

Node& TemplateLibrary::Instantiate(std::string_view name, Node& parent) {
  const auto& [source, description] = Composed(name);
  Node& root = Build(description, parent, source, true);
  // Only now does any hook run, with the whole tree in place.
  root.SetActive(description.Get("active", true));
  return root;
}

bool TemplateLibrary::Exists(std::string_view name) const {
  return _definitions.contains(name) || Resources::Get().Exists(FileOf(name));
}

Properties TemplateLibrary::ReadSource(std::string_view name) const {
  const std::string file = FileOf(name);
  const auto defined = _definitions.find(name);
  return Properties::FromYaml(defined != _definitions.end() ? defined->second : Resources::Get().Read(file), file);
}

const Properties& TemplateLibrary::Theme() {
  if (!_theme) _theme = ReadSource(THEME);
  return *_theme;
}

const TemplateLibrary::Entry& TemplateLibrary::Composed(std::string_view name) {
  if (const auto known = _composed.find(name); known != _composed.end()) return *known;
  // If A uses B and B uses A, the list holds A and B when A is asked for again.
  if (std::ranges::count(_beingComposed, name) > 0) Fail("{} uses itself.", FileOf(name));

  _beingComposed.emplace_back(name);
  try {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    Properties description = TemplateComposer(*this).Compose(ReadSource(name), name.substr(name.rfind('/') + 1));
    _beingComposed.pop_back();
    return *_composed.emplace(name, std::move(description)).first;
  } catch (...) {
    // A name left behind after a failure would make the next attempt look like a cycle.
    _beingComposed.pop_back();
    throw;
  }
}

Node& TemplateLibrary::Build(const Properties& description, Node& parent, std::string_view source, bool isRoot) const {
  // "active" is read before isRoot is tested; the other order would leave a root's key unread and
  // have it rejected below.
  Node& node = parent.AddChild(description.Get<std::string>("name", ""), description.Get("active", true) && !isRoot);
  try {
    node.SetSource(source);
    ApplyNodeProperties(node, description);
    if (const Properties* children = description.Find("children")) {
      // Children come first, so a factory finds the finished subtree under its node.
      for (const Properties& child : children->Items()) Build(child, node, source, false);
    }
    for (const ComponentKind& kind : _kinds) {
      const Properties* properties = description.Find(kind.key);
      if (!properties) continue;
      kind.factory(node, *properties);
      properties->RejectUnreadKeys();
    }
    description.RejectUnreadKeys();
  } catch (const std::exception& error) {
    // Inner levels pass the error on, so the root alone discards the half-built tree and adds the
    // template's name once.
    if (!isRoot) throw;
    node.Destroy();
    Fail("The template {} is broken. {}", source, error.what());
  }
  return node;
}

}  // namespace loramel
