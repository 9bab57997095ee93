/*
 * Runs the steps as jobs and decides which resources have to be made anew. Each resource is
 * claimed under a key first: if the key is unchanged and the file is in place, nothing is written,
 * yet the claim still marks the file as wanted. Remote defaults gather in a map while the steps
 * run and become one resource at the end.
 */
#include "content/pipeline/build.h"

#include "engine/base/error.h"

namespace loramel {

void Build::Run(std::span<const Step> steps, std::span<const Step> laterSteps) {
  for (const Step step : steps) AddJob([this, step] { step(*this); });
  RunJobs();
  if (ProblemList().empty()) {
    for (const Step step : laterSteps) AddJob([this, step] { step(*this); });
    RunJobs();
  }
  // After a failure, a resource may be unnamed only because its step never got that far.
  if (ProblemList().empty()) {
    // The defaults have to be claimed before stale files go, or RCDefaults would go with them.
    // They are read without the lock, as no job runs any more.
    WriteRemoteDefaults();
    _output.RemoveStale();
  }
  // Saved after a failure too, so that finished resources are not made again.
  _output.SaveIndex();
}

void Build::Write(const std::string& resource, std::string_view bytes) {
  const std::string key = Recipe(bytes).Key();
  if (_output.Claim(resource, key)) _output.Write(resource, key, bytes);
}

void Build::Make(const std::string& resource, const Location& source, const Recipe& recipe, Cache::Maker make) {
  if (!_output.Claim(resource, recipe.Key())) return;
  AddJob([=, this, make = std::move(make)] {
    // An error that already names its place goes on to the job runner as it is; others get
    // `source` as theirs.
    try {
      _output.Write(resource, recipe.Key(), Cached(recipe, make));
    } catch (const LocatedError&) {
      throw;
    } catch (const std::exception& error) {
      Report(source, error.what());
    }
  });
}

void Build::CopyInstalledFile(const std::string& resource, const std::filesystem::path& file) {
  const std::string key = Recipe("copy").AddInstalledFile(file).Key();
  if (_output.Claim(resource, key)) _output.Write(resource, key, SourceFile{file}.Read());
}

void Build::AddRemoteDefault(const std::string& key, std::string value, const Location& source) {
  if (value.find_first_of("&\n") != std::string::npos) {
    return Report(source,
                  fmt::format("the default of \"{}\" holds \"&\" or a line break, which would cut it short", key));
  }
  const std::scoped_lock lock(_remoteMutex);
  // The first value stays, and a second one is reported even if it is equal.
  if (!_remoteDefaults.emplace(key, std::move(value)).second) {
    Report(source, fmt::format("the remote key \"{}\" has two defaults", key));
  }
}

void Build::WriteRemoteDefaults() {
  std::string lines;
  for (const auto& [key, value] : _remoteDefaults) lines += fmt::format("{}&{}\n", key, value);
  Write("RCDefaults", lines);
}

}  // namespace loramel
