/*
 * Declares the composer that works on parsed templates before any node exists; Compose is its one
 * entry point, and the private steps edit Properties values in place.
 */
#pragma once

#include "engine/templates/properties.h"

namespace loramel {

class TemplateLibrary;

// Works "use", "set", "repeat", "style" and theme values into a template, leaving a plain tree of nodes.
class TemplateComposer {
 public:
  explicit TemplateComposer(TemplateLibrary& library) : _library(library) {}

  Properties Compose(Properties source, std::string_view defaultName);

 private:
  void ComposeOnto(Properties& node, Properties changes);
  void AddChildren(Properties& node, const Properties& children);
  void ApplySet(Properties& node, const Properties& set);
  void MergeComponent(Properties& node, const std::string& key, Properties value, const std::string& shortKey);
  Properties WithStyle(Properties component);
  void FillInTheme(Properties& value);
  Properties ThemeValue(const Properties& reference, std::string_view name);

  // Unlike Properties::Find, this and Take set no read mark, so composing a key doesn't count as
  // using it.
  static Properties* MemberOf(Properties& map, std::string_view key);
  static Properties* FindNode(Properties& root, std::string_view path);
  static std::optional<Properties> Take(Properties& map, std::string_view key);
  static void Put(Properties& map, const std::string& key, Properties value);
  static void FillInIndex(Properties& value, int index);

  // Not const, because asking for the theme or another template can fill the library's caches. The
  // library must outlive the composer.
  TemplateLibrary& _library;
};

}  // namespace loramel
