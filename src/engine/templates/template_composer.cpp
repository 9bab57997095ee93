/*
 * Builds a template's final description by layering changes over a base. Compose fills in theme
 * values across the source, then ComposeOnto starts from a copy of the used template and lays
 * "set", "children" and the remaining keys over it, recursing into each child. Directives are
 * removed with Take as they are handled, which keeps them out of the result. Used templates come
 * from the library's Composed, which may run another composer, so compositions nest.
 */
#include "engine/templates/template_composer.h"

#include "engine/base/strings.h"
#include "engine/templates/template_library.h"

namespace loramel {

Properties TemplateComposer::Compose(Properties source, std::string_view defaultName) {
  if (!source.IsMap()) source.Reject("expected a node");
  // Has to precede the rest, so that "use", "repeat" and "style" can themselves be theme values.
  // Templates brought in by "use" had theirs filled in when they were composed.
  FillInTheme(source);
  if (!MemberOf(source, "name")) {
    Properties name;
    name._kind = Properties::Kind::SCALAR;
    name._scalar = defaultName;
    // Put into the source, not the result, so it also overrides a name inherited through "use": a
    // template "Shared/ok" built on another one is called "ok".
    Put(source, "name", std::move(name));
  }
  Properties root;
  ComposeOnto(root, std::move(source));
  return root;
}

void TemplateComposer::ComposeOnto(Properties& node, Properties changes) {
  if (!changes.IsMap()) changes.Reject("expected a node");
  if (const auto base = Take(changes, "use")) {
    // Named where it is used, which is where the slip is.
    const auto name = base->As<std::string>();
    if (!_library.Exists(name)) base->Reject(fmt::format("there is no template \"{}\"", name));
    // Copies the cached description, so later changes don't leak into other users of the template.
    // Within a "set" entry this replaces the whole target, its name and children included.
    node = _library.Composed(name).second;
  }
  node._place = changes._place;
  // Runs before "children", so paths reach the nodes already there and not those that the same
  // changes add.
  if (const auto set = Take(changes, "set")) ApplySet(node, *set);
  if (const auto children = Take(changes, "children")) AddChildren(node, *children);

  for (auto& [key, value] : changes._members) {
    const auto kind = std::ranges::find(_library._kinds, key, &TemplateLibrary::ComponentKind::key);
    if (kind == _library._kinds.end()) {
      Put(node, key, std::move(value));
    } else {
      MergeComponent(node, key, std::move(value), kind->shortKey);
    }
  }
}

void TemplateComposer::AddChildren(Properties& node, const Properties& children) {
  // Inherited children stay in front and the new ones follow.
  Properties all = Take(node, "children").value_or(Properties());
  all._kind = Properties::Kind::LIST;
  for (Properties child : children.Items()) {
    // Taken out before copying, so the copies carry no "repeat". A count of 3 turns "slot{i}" into
    // slot0, slot1 and slot2; a count of 0 adds nothing.
    const auto repeat = Take(child, "repeat");
    for (int i = 0; i < (repeat ? repeat->As<int>() : 1); ++i) {
      Properties copy = child;
      if (repeat) FillInIndex(copy, i);
      ComposeOnto(all._items.emplace_back(), std::move(copy));
    }
  }
  Put(node, "children", std::move(all));
}

void TemplateComposer::ApplySet(Properties& node, const Properties& set) {
  for (const auto& [path, changes] : set.Members()) {
    Properties* target = FindNode(node, path);
    if (!target) changes.Reject("there is no node \"" + path + "\" to set");
    ComposeOnto(*target, changes);
  }
}

void TemplateComposer::MergeComponent(Properties& node, const std::string& key, Properties value,
                                      const std::string& shortKey) {
  // "none" removes an inherited component, so it can't serve as a bare value for the short key.
  if (value.IsScalar() && value._scalar == "none") {
    Take(node, key);
    return;
  }
  Properties merged = Take(node, key).value_or(Properties());
  merged._place = value._place;
  if (value.IsMap()) {
    // Merges key by key: {a: 1, b: 2} changed by {b: 3} gives {a: 1, b: 3}. An empty map changes
    // no key but still puts the component on the node.
    for (auto& [name, member] : WithStyle(std::move(value))._members) Put(merged, name, std::move(member));
  } else if (!shortKey.empty()) {
    Put(merged, shortKey, std::move(value));
  } else {
    value.Reject("expected keys and values, or {}");
  }
  Put(node, key, std::move(merged));
}

Properties TemplateComposer::WithStyle(Properties component) {
  const auto name = Take(component, "style");
  if (!name) return component;
  // A "$" reference has already become a map here; a plain name is looked up now.
  Properties styled = name->IsMap() ? *name : ThemeValue(*name, name->As<std::string>());
  if (!styled.IsMap()) name->Reject("this theme entry is not a style");
  // A style may build on another. The keys nearest to the component win, as each layer is put over
  // the one it names.
  styled = WithStyle(std::move(styled));
  for (auto& [key, value] : component._members) Put(styled, key, std::move(value));
  return styled;
}

void TemplateComposer::FillInTheme(Properties& value) {
  // Only a whole scalar is a reference: a "$" further inside the text, or alone, stays as it is.
  if (value.IsScalar() && value._scalar.size() > 1 && value._scalar.starts_with('$')) {
    value = ThemeValue(value, std::string_view(value._scalar).substr(1));
    return;
  }
  for (Properties& item : value._items) FillInTheme(item);
  for (auto& [key, member] : value._members) FillInTheme(member);
}

Properties TemplateComposer::ThemeValue(const Properties& reference, std::string_view name) {
  const Properties* entry = _library.Theme().Find(name);
  if (!entry) reference.Reject(fmt::format("the theme has no \"{}\"", name));
  Properties value = *entry;
  // Find has just marked the theme's entry as read, and the copy would carry that mark past the
  // check for unknown keys.
  value._read = false;
  FillInTheme(value);
  return value;
}

Properties* TemplateComposer::MemberOf(Properties& map, std::string_view key) {
  const auto member = std::ranges::find(map._members, key, &Properties::Member::first);
  return member == map._members.end() ? nullptr : &member->second;
}

// Searches as Node::Find does, so that a name means the same node in a template and in a view.
Properties* TemplateComposer::FindNode(Properties& root, std::string_view path) {
  // Breadth first, at any depth below the root, which itself never matches. For "panel/label", a
  // panel without a label beneath it is passed over and the search goes on to the next panel.
  const size_t slash = path.find('/');
  std::vector<Properties*> queue{&root};
  for (size_t i = 0; i < queue.size(); ++i) {
    const Properties* name = MemberOf(*queue[i], "name");
    if (i > 0 && name && name->_scalar == path.substr(0, slash)) {
      if (slash == std::string_view::npos) return queue[i];
      if (Properties* found = FindNode(*queue[i], path.substr(slash + 1))) return found;
    }
    if (Properties* children = MemberOf(*queue[i], "children")) {
      for (Properties& child : children->_items) queue.push_back(&child);
    }
  }
  return nullptr;
}

std::optional<Properties> TemplateComposer::Take(Properties& map, std::string_view key) {
  const auto member = std::ranges::find(map._members, key, &Properties::Member::first);
  if (member == map._members.end()) return std::nullopt;
  Properties value = std::move(member->second);
  map._members.erase(member);
  return value;
}

void TemplateComposer::Put(Properties& map, const std::string& key, Properties value) {
  // Removing the old member first keeps keys unique; the new one goes to the end.
  Take(map, key);
  map._members.emplace_back(key, std::move(value));
}

void TemplateComposer::FillInIndex(Properties& value, int index) {
  value._scalar = ReplaceAll(value._scalar, "{i}", std::to_string(index));
  for (Properties& item : value._items) FillInIndex(item, index);
  for (auto& [key, member] : value._members) {
    // An inner repeat counts for itself.
    if (key == "children") {
      for (Properties& child : member._items) {
        // Such a child keeps its "{i}" until AddChildren reaches it and fills in the inner count.
        if (!MemberOf(child, "repeat")) FillInIndex(child, index);
      }
    } else {
      FillInIndex(member, index);
    }
  }
}

}  // namespace loramel
