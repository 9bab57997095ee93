#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "content/pipeline/cache.h"
#include "content/pipeline/jobs.h"
#include "content/pipeline/problems.h"
#include "content/pipeline/sources.h"

namespace loramel {

class FontCoverage;

struct ProjectFolders {
  // Holds content/ and src/.
  std::filesystem::path root;
  std::filesystem::path resources;
  std::filesystem::path cache;
};

// What every step and check works with: the sources, the cache, the jobs and the list of problems.
// Steps and checks run side by side, and all of this is safe on any thread.
class Project {
 public:
  explicit Project(ProjectFolders folders);
  ~Project();

  const ProjectFolders& Folders() const { return _folders; }

  // Both take a path below content/.
  SourceFile Source(std::string_view file) const;
  std::vector<SourceFile> Sources(std::string_view folder, std::string_view extension = {}) const;

  std::string Cached(const Recipe& recipe, const Cache::Maker& make) const { return _cache.Get(recipe, make); }

  // The job runs later, so it must own what it captures.
  void AddJob(Jobs::Job job) { _jobs.Add(std::move(job)); }
  void RunJobs() { _jobs.RunAll(); }

  // Notes a problem and goes on. To give up instead, use FailAt.
  void Report(const Location& location, std::string_view message) { _problems.Add(location, message); }
  std::vector<std::string> ProblemList() const { return _problems.List(); }

  // The built fonts, opened when first asked for. There is one for all checks, since opening them is not safe on two
  // threads at once.
  const FontCoverage& Fonts();

 private:
  ProjectFolders _folders;
  Cache _cache;
  Problems _problems;
  Jobs _jobs{_problems};
  std::once_flag _fontsOpened;
  std::unique_ptr<FontCoverage> _fonts;
};

}  // namespace loramel
