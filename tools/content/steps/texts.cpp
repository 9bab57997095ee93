/*
 * Turns the YAML texts into one flat JSON table per language. ReadTextDefinitions parses all files
 * into definitions that remember their source locations, and TableOf picks one language out of
 * them. BuildTexts makes its recipes from the raw file contents, so parsing can wait until a table
 * really has to be made. The tables then share one parsed result.
 */
#include "content/steps/texts.h"

#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <future>

#include "core/localization/plural_form.h"

namespace loramel {

namespace {

// In {en: Yes, sir} the comma ends the text, and YAML reads "sir" as a further key without a
// value. That key is what gets reported here.
void FailForNoText(const Location& location, const std::string& name) {
  FailAt(location, fmt::format("\"{}\" holds no text; a text with a comma or a brace needs quotes", name));
}

// A scalar becomes the text and a map with entries becomes the forms; a list, a null or an empty
// map fails. Empty `forms` therefore means a plain text, which TableOf, Texts and IsCount rely on.
TextDefinition::Translation ReadTranslation(const SourceFile& source, const YAML::Node& name, const YAML::Node& text) {
  TextDefinition::Translation translation{.location = source.At(name)};
  if (text.IsScalar()) {
    translation.text = text.Scalar();
  } else if (text.IsMap() && text.size() > 0) {
    for (const auto& form : text) {
      if (!form.second.IsScalar()) FailForNoText(source.At(form.first), form.first.Scalar());
      translation.forms.emplace_back(form.first.Scalar(), form.second.Scalar());
    }
  } else {
    FailForNoText(translation.location, name.Scalar());
  }
  return translation;
}

TextDefinition ReadDefinition(const SourceFile& source, const YAML::Node& key, const YAML::Node& translations) {
  TextDefinition definition{key.Scalar(), source.At(key)};
  if (!translations.IsMap()) FailAt(definition.location, "a key must hold a text for each language");
  for (const auto& translation : translations) {
    definition.translations[translation.first.Scalar()] =
        ReadTranslation(source, translation.first, translation.second);
  }
  return definition;
}

// A form that the language does not know is the check's to report; here it is left out.
void AddForms(nlohmann::json& table, const std::string& key, const TextDefinition::Translation& translation) {
  for (const auto& [name, text] : translation.forms) {
    // emplace does not replace, so the first text given for a key stays.
    if (const auto form = FindPluralForm(name)) table.emplace(CountFormKey(key, *form), text);
  }
}

// A key without a translation in this language is left out, not written as an empty text. The JSON
// object sorts its keys, so the order of the definitions does not show in the output.
std::string TableOf(const std::vector<TextDefinition>& definitions, std::string_view language) {
  auto table = nlohmann::json::object();
  for (const TextDefinition& definition : definitions) {
    const auto translation = definition.translations.find(language);
    if (translation == definition.translations.end()) continue;
    if (translation->second.forms.empty()) {
      table.emplace(definition.key, translation->second.text);
    } else {
      AddForms(table, definition.key, translation->second);
    }
  }
  return table.dump();
}

}  // namespace

// The views point into this translation, so they are valid only while it exists unchanged. A plain
// text gives one view, even when it is empty.
std::vector<std::string_view> TextDefinition::Translation::Texts() const {
  if (forms.empty()) return {text};
  std::vector<std::string_view> texts;
  for (const auto& form : forms) texts.push_back(form.second);
  return texts;
}

// One language with forms is enough.
bool TextDefinition::IsCount() const {
  return std::ranges::any_of(translations, [](const auto& item) { return !item.second.forms.empty(); });
}

std::vector<TextDefinition> ReadTextDefinitions(const Project& project) {
  std::vector<TextDefinition> definitions;
  for (const SourceFile& source : project.Sources("texts", ".yaml")) {
    const YAML::Node root = source.ReadYaml();
    // An empty file reads as null and adds no definitions; a list or a bare text at the top fails.
    if (!root.IsMap() && !root.IsNull()) FailAt(source.At(root), "the file must map keys to their texts");
    for (const auto& item : root) definitions.push_back(ReadDefinition(source, item.first, item.second));
  }
  return definitions;
}

void BuildTexts(Build& build) {
  // Every source file goes into the base recipe, so a change to one of them gives each language's
  // table a new recipe.
  Recipe recipe("string table 1");
  for (const SourceFile& source : build.Sources("texts", ".yaml")) recipe.Add(source.Read());

  // Read once for all languages, and only when one of them is out of date.
  const auto definitions = std::async(std::launch::deferred, [&build] { return ReadTextDefinitions(build); }).share();
  for (const std::string_view language : TEXT_LANGUAGES) {
    // Each function holds a copy of the shared future. The first get() does the reading and later
    // ones reuse the result, or the same exception if it failed. The deferred reading refers to
    // `build`, which has to live until then.
    build.Make(fmt::format("texts/{}.json", language), {build.Source("texts").path}, Recipe(recipe).Add(language),
               [=] { return TableOf(definitions.get(), language); });
  }
}

}  // namespace loramel
