#include "content/steps/texts.h"

#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <future>

namespace loramel {

namespace {

TextDefinition ReadDefinition(const SourceFile& source, const YAML::Node& key, const YAML::Node& translations) {
  TextDefinition definition{key.Scalar(), source.At(key)};
  if (!translations.IsMap()) FailAt(definition.location, "a key must hold a text for each language");
  for (const auto& translation : translations) {
    const Location location = source.At(translation.first);
    if (!translation.second.IsScalar()) {
      FailAt(location, fmt::format("\"{}\" holds no text; a text with a comma or a brace needs quotes",
                                   translation.first.Scalar()));
    }
    definition.translations[translation.first.Scalar()] = {translation.second.Scalar(), location};
  }
  return definition;
}

std::string TableOf(const std::vector<TextDefinition>& definitions, std::string_view language) {
  auto table = nlohmann::json::object();
  for (const TextDefinition& definition : definitions) {
    const auto translation = definition.translations.find(language);
    if (translation != definition.translations.end()) table.emplace(definition.key, translation->second.text);
  }
  return table.dump();
}

}  // namespace

std::vector<TextDefinition> ReadTextDefinitions(const Project& project) {
  std::vector<TextDefinition> definitions;
  for (const SourceFile& source : project.Sources("texts", ".yaml")) {
    const YAML::Node root = source.ReadYaml();
    if (!root.IsMap() && !root.IsNull()) FailAt(source.At(root), "the file must map keys to their texts");
    for (const auto& item : root) definitions.push_back(ReadDefinition(source, item.first, item.second));
  }
  return definitions;
}

void BuildTexts(Build& build) {
  Recipe recipe("string table 1");
  for (const SourceFile& source : build.Sources("texts", ".yaml")) recipe.Add(source.Read());

  // Read once for all languages, and only when one of them is out of date.
  const auto definitions = std::async(std::launch::deferred, [&build] { return ReadTextDefinitions(build); }).share();
  for (const std::string_view language : TEXT_LANGUAGES) {
    build.Make(fmt::format("texts/{}.json", language), {build.Source("texts").path}, Recipe(recipe).Add(language),
               [=] { return TableOf(definitions.get(), language); });
  }
}

}  // namespace loramel
