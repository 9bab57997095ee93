#pragma once

#include <map>
#include <mutex>
#include <span>

#include "content/pipeline/output_folder.h"
#include "content/pipeline/project.h"

namespace loramel {

// One run that turns content/ into the game's resources.
//
// A step is a function that names every resource it is responsible for, on every run; whatever no step names is
// removed. Steps run with every compilation, so anything slow belongs in `Make` or `Cached`.
class Build : public Project {
 public:
  using Step = void (*)(Build&);

  explicit Build(ProjectFolders folders) : Project(std::move(folders)), _output(Folders().resources) {}

  // The later steps start once the steps have all succeeded, and may read what those wrote.
  void Run(std::span<const Step> steps, std::span<const Step> laterSteps = {});

  void Write(const std::string& resource, std::string_view bytes);
  // Makes the resource in a job of its own, unless it is up to date or in the cache. `make` runs later, so it must own
  // what it captures. What it throws is reported at `source`.
  void Make(const std::string& resource, const Location& source, const Recipe& recipe, Cache::Maker make);
  void CopyInstalledFile(const std::string& resource, const std::filesystem::path& file);

  // Ships a value for a remote key, as a line of "RCDefaults".
  void AddRemoteDefault(const std::string& key, std::string value, const Location& source);

 private:
  void WriteRemoteDefaults();

  OutputFolder _output;
  std::mutex _remoteMutex;
  std::map<std::string, std::string> _remoteDefaults;
};

}  // namespace loramel
