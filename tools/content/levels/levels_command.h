#pragma once

#include "content/pipeline/project.h"

namespace loramel {

// Completes the sources of every language: picks the seeds that are written "?", and composes levels from the themes
// until there are enough. It changes no other line, so a board that players know stays as it is.
// With `reseed`, it also picks again each committed seed whose board the check now refuses, keeping the line's planned
// shape: the way to follow a change of the rude lists. Returns the problems that it found.
std::vector<std::string> CompleteLevels(const ProjectFolders& folders, bool reseed = false);

// Writes each language's forms.txt, the forms that its dictionary's rules make of the words of its rude.txt.
std::vector<std::string> WriteRudeForms(const ProjectFolders& folders);

}  // namespace loramel
