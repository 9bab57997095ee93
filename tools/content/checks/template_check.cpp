#include "content/checks/template_check.h"

#include <regex>

#include "core/localization/devad_localization.h"
#include "core/remote/remote_config_manager.h"
#include "core/services/event_bus.h"
#include "core/services/game_loop.h"
#include "core/ui/core_components.h"
#include "engine/engine.h"
#include "engine/store/preference_store.h"
#include "host/remote_config.h"

namespace loramel {

namespace {

constexpr std::string_view THEME = "Shared/theme";

// The few services that templates stand on, with the shipped remote values and nothing stored.
struct Workshop {
  explicit Workshop(const std::filesystem::path& resourceFolder) : resources(resourceFolder) {
    RegisterService<GameLoop>();
    RegisterService<EventBus>();
    RegisterService<RemoteConfigManager>(remoteConfig, resources.Read("RCDefaults"));
    RegisterCoreComponents(engine.templates);
    // A missing text is named where a template asks for it, rather than where the game would miss it.
    fonts.SetTranslator([this](std::string_view key) {
      if (DevadLocalization::HasText(key)) return DevadLocalization::GetLocalizedText(key);
      missingTexts.emplace(key);
      return std::string(key);
    });
  }
  ~Workshop() { engine.Clear(); }

  std::vector<std::string> recovered;
  std::set<std::string, std::less<>> missingTexts;
  ErrorReporter reporter{[this](Severity, std::string_view context, std::string_view message) {
    recovered.push_back(fmt::format("{}: {}", context, message));
  }};
  Engine engine{0};
  // Made after the engine's own, so that they are the ones that the templates are read from: the engine's lie beside
  // the program, where only a checked build is published.
  Resources resources;
  FontLibrary fonts{resources.PathOf("fonts")};
  PreferenceStore store;
  LocalRemoteConfig remoteConfig;
  ServiceLocator services;
};

// A fault in a template that others use breaks each of them too. It is named once, at its place, and with the name of
// a template that uses it only when the faulty one shows nothing by itself.
class TemplateFaults {
 public:
  void Add(const Location& location, const std::string& message, std::string_view user = {}) {
    auto [fault, isNew] = _faults.try_emplace(fmt::format("{}: {}", location.ToString(), message), location, message);
    if (user.empty()) {
      fault->second.user.clear();
    } else if (isNew) {
      fault->second.user = user;
    }
  }

  void ReportTo(Project& project) const {
    for (const auto& [key, fault] : _faults) {
      const bool isOwn = fault.user.empty();
      project.Report(fault.location, isOwn ? fault.message : fmt::format("{} (in {})", fault.message, fault.user));
    }
  }

 private:
  struct Fault {
    Fault(Location location, std::string message) : location(std::move(location)), message(std::move(message)) {}

    Location location;
    std::string message;
    std::string user;
  };

  std::map<std::string, Fault> _faults;
};

// The game names the built copy of a template, "templates/<name>.yaml:<line>: ...", whose lines are its source's.
void Add(TemplateFaults& faults, Project& project, const SourceFile& source, const std::string& error) {
  static const std::regex PLACE(R"(templates/(.+?)\.yaml:(\d+): (.*))");
  std::smatch place;
  if (!std::regex_search(error, place, PLACE)) return faults.Add({source.path}, error);
  const Location location{project.Source(fmt::format("templates/{}.yaml", place[1].str())).path, std::stoi(place[2])};
  const bool isOwn = place[1].str() == source.name;
  faults.Add(location, place[3].str(), isOwn ? "" : source.name);
}

// The place of "key: KEY" in any template, which is where the reference check names a missing text too. A key that the
// game fills in is found in none, and is named at the template that was being made.
Location PlaceOfTextKey(Project& project, const SourceFile& made, std::string_view key) {
  const std::string literal = std::regex_replace(std::string(key), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
  const std::regex keyLine(fmt::format(R"((^|[\s{{,])key:\s*"?{}"?\s*($|[,}}]))", literal), std::regex::multiline);
  for (const SourceFile& source : project.Sources("templates", ".yaml")) {
    const std::string text = source.Read();
    std::smatch found;
    if (std::regex_search(text, found, keyLine))
      return Location::Of(source.path, text, static_cast<size_t>(found.position(0) + found.length(1)));
  }
  return {made.path};
}

}  // namespace

void CheckTemplates(Project& project) {
  Workshop workshop(project.Folders().resources);
  TemplateFaults faults;
  for (const SourceFile& source : project.Sources("templates", ".yaml")) {
    if (source.name == THEME) continue;
    try {
      Instantiate(source.name, workshop.engine.scene.Stage()).Destroy();
      workshop.engine.scene.FreeDestroyed();
    } catch (const std::exception& error) {
      Add(faults, project, source, error.what());
    }
    for (const std::string& key : std::exchange(workshop.missingTexts, {}))
      faults.Add(PlaceOfTextKey(project, source, key), fmt::format("there is no text \"{}\"", key));
    for (const std::string& report : std::exchange(workshop.recovered, {})) faults.Add({source.path}, report);
  }
  faults.ReportTo(project);
}

}  // namespace loramel
