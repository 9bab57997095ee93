/*
 * Compares the names that templates and C++ sources use with the built resources and the defined
 * texts. The constructor gathers the text keys once. One walk goes down a template's YAML nodes,
 * the other searches a source as raw text, and both end in Check, which picks the test by kind.
 * CheckReferences shares one const checker: each template gets a job of its own, while the sources
 * are scanned on the calling thread.
 */
#include "content/checks/reference_check.h"

#include <yaml-cpp/yaml.h>

#include "content/checks/font_coverage.h"
#include "content/steps/texts.h"
#include "engine/resources/resources.h"

namespace loramel {

namespace {

enum class Kind { PICTURE, TEXT, COUNT_TEXT, TEMPLATE };

struct Referrer {
  std::string_view name;
  Kind kind;
};

constexpr Referrer FUNCTIONS[] = {
    {"LoadSprite", Kind::PICTURE},    {"Localize", Kind::TEXT},        {"LocalizeCount", Kind::COUNT_TEXT},
    {"GetLocalizedText", Kind::TEXT}, {"Instantiate", Kind::TEMPLATE},
};

// Matched by the exact key that a value stands under; a value under a key not listed here is not
// looked up.
constexpr Referrer TEMPLATE_KEYS[] = {
    {"image", Kind::PICTURE}, {"sprite", Kind::PICTURE}, {"sprites", Kind::PICTURE},
    {"key", Kind::TEXT},      {"use", Kind::TEMPLATE},
};

constexpr std::string_view EMOJI_PREFIX = "emoji:";

class ReferenceCheck {
 public:
  explicit ReferenceCheck(Project& project) : _project(project), _fonts(project.Fonts()) {
    // A repeated key keeps its first entry, as emplace does not overwrite; the text check reports
    // the repetition.
    for (const TextDefinition& definition : ReadTextDefinitions(project)) {
      _textKeys.emplace(definition.key, definition.IsCount());
    }
  }

  // `key` is the one that the node stands under.
  void CheckTemplate(const SourceFile& source, const YAML::Node& node, std::string_view key = {}) const {
    if (node.IsScalar()) return CheckTemplateValue(key, node.Scalar(), source.At(node));
    for (const auto& item : node) {
      // A sequence hands its own key down, so both items of "sprites: [a, b]" are checked as
      // pictures.
      node.IsSequence() ? CheckTemplate(source, item, key) : CheckTemplate(source, item.second, item.first.Scalar());
    }
  }

  void CheckCode(const SourceFile& source) const {
    const std::string code = source.Read();
    for (const auto& [function, kind] : FUNCTIONS) {
      const std::string opening = fmt::format("{}(\"", function);
      for (size_t call = code.find(opening); call != code.npos; call = code.find(opening, call + 1)) {
        const size_t first = call + opening.size();
        // For Localize("a") the opening is 10 characters long, so the name starts at call + 10 and
        // this quote is at call + 11.
        const size_t end = code.find('"', first);
        // Anything else after the literal means that the name is put together at run time.
        const bool isWholeName = end != code.npos && (code[end + 1] == ')' || code[end + 1] == ',');
        if (isWholeName && IsCall(code, call))
          Check(kind, code.substr(first, end - first), Location::Of(source.path, code, call));
      }
    }
  }

 private:
  // Not the end of a longer name, and not an example in a comment.
  static bool IsCall(std::string_view code, size_t offset) {
    // On the first line rfind gives npos, and adding one wraps it to 0, the start of the text.
    const size_t lineStart = code.rfind('\n', offset) + 1;
    const std::string_view before = code.substr(lineStart, offset - lineStart);
    return before.find("//") == before.npos &&
           (before.empty() || !std::isalnum(static_cast<unsigned char>(before.back())));
  }

  void CheckTemplateValue(std::string_view key, const std::string& value, const Location& location) const {
    if (key == "text") _fonts.Check(value, location);
    const auto referrer = std::ranges::find(TEMPLATE_KEYS, key, &Referrer::name);
    const bool takesAway = value.empty() || value == "none";
    // A value such as "star_{i}" is no name until its mark is replaced, so there is nothing to
    // look up yet.
    const bool isFilledInLater = value.starts_with('$') || value.find("{i}") != value.npos;
    if (referrer != std::end(TEMPLATE_KEYS) && !takesAway && !isFilledInLater) Check(referrer->kind, value, location);
  }

  void Check(Kind kind, const std::string& name, const Location& location) const {
    const auto require = [&](bool exists, std::string_view what) {
      if (!exists) _project.Report(location, fmt::format("there is no {} \"{}\"", what, name));
    };
    switch (kind) {
      case Kind::PICTURE:
        // No file is looked for here: the characters must be in the fonts, and the prefix is
        // checked along with them.
        if (name.starts_with(EMOJI_PREFIX)) return _fonts.Check(name, location);
        return require(Resources::Get().Exists("pictures/" + name + ".png") ||
                           Resources::Get().Exists("pictures/" + name + ".jpg"),
                       "sprite");
      case Kind::TEXT:
        require(_textKeys.contains(name), "text");
        // The key must be known to exist first, since at() throws for a missing one. So a name
        // gets one of the two reports, never both.
        if (_textKeys.contains(name) && _textKeys.at(name))
          _project.Report(location, fmt::format("\"{}\" is about a count, and LocalizeCount picks its form", name));
        return;
      case Kind::COUNT_TEXT: return require(_textKeys.contains(name) && _textKeys.at(name), "text about a count");
      case Kind::TEMPLATE: return require(Resources::Get().Exists("templates/" + name + ".yaml"), "template");
    }
  }

  Project& _project;
  const FontCoverage& _fonts;
  // Whether each is about a count.
  std::map<std::string, bool> _textKeys;
};

}  // namespace

void CheckReferences(Project& project) {
  // Each job copies this pointer, so the checker lives until the last of them is done, even if
  // this function has returned by then.
  const auto check = std::make_shared<const ReferenceCheck>(project);
  for (const SourceFile& source : project.Sources("templates", ".yaml")) {
    project.AddJob([=] { check->CheckTemplate(source, source.ReadYaml()); });
  }
  for (const SourceFile& source : FindSources(project.Folders().root / "src")) check->CheckCode(source);
}

}  // namespace loramel
