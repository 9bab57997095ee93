#include "content/commands.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "content/checks/bundle_check.h"
#include "content/checks/level_check.h"
#include "content/checks/reference_check.h"
#include "content/checks/sound_check.h"
#include "content/checks/template_check.h"
#include "content/checks/text_check.h"
#include "content/pipeline/staged_resources.h"
#include "content/steps/copies.h"
#include "content/steps/dictionaries.h"
#include "content/steps/levels.h"
#include "content/steps/pictures.h"
#include "content/steps/remote_defaults.h"
#include "content/steps/sections.h"
#include "content/steps/sounds.h"
#include "content/steps/texts.h"
#include "engine/resources/resources.h"

namespace loramel {

namespace {

// Steps run side by side, so none may read what another writes.
constexpr Build::Step STEPS[] = {
    BuildDictionaries,    //
    BuildFonts,           //
    BuildLevels,          //
    BuildPictures,        //
    BuildPlainResources,  //
    BuildRemoteDefaults,  //
    BuildSections,        //
    BuildSounds,          //
    BuildTemplates,       //
    BuildTexts,           //
};

// They read the dictionaries.
constexpr Build::Step LATER_STEPS[] = {
    BuildSquareLevels,  //
};

// Checks run side by side too, and may read the built resources through Resources::Get().
constexpr void (*CHECKS[])(Project&) = {
    CheckBundles,     //
    CheckReferences,  //
    CheckLevels,      //
    CheckSounds,      //
    CheckTexts,       //
};

}  // namespace

std::vector<std::string> BuildContent(const ProjectFolders& folders) {
  const StagedResources staged(folders.resources);
  ProjectFolders stagedFolders = folders;
  stagedFolders.resources = staged.Folder();
  std::set<std::string> problems;
  {
    Build build(stagedFolders);
    build.Run(STEPS, LATER_STEPS);
    std::ranges::move(build.ProblemList(), std::inserter(problems, problems.end()));
  }
  // A mistake keeps the build from being published, not the checks from running: where a step stopped short, they read
  // the last good build's resources, which the staged folder shares. So one run names the mistakes of the levels, the
  // templates and the texts alike, and one that both meet is named once.
  try {
    std::ranges::move(CheckContent(stagedFolders), std::inserter(problems, problems.end()));
  } catch (const std::exception&) {
    // A first build that failed leaves the checks nothing to read; its own mistakes are what there is to mend.
    if (problems.empty()) throw;
  }
  if (problems.empty()) staged.Publish();
  return {problems.begin(), problems.end()};
}

std::vector<std::string> CheckContent(const ProjectFolders& folders) {
  const Resources resources(folders.resources);
  Project project(folders);
  CheckTemplates(project);
  for (const auto check : CHECKS) project.AddJob([&project, check] { check(project); });
  project.RunJobs();
  return project.ProblemList();
}

}  // namespace loramel
