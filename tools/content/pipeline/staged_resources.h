#pragma once

#include <filesystem>

namespace loramel {

// The folder that a build writes to and the check reads, beside the one that the game and the tests load. Only a build
// that has passed its check is published there, so a failed one leaves the last good resources in place.
//
// Both folders share their files as hard links, so keeping two costs neither room nor time.
class StagedResources {
 public:
  explicit StagedResources(std::filesystem::path published);

  const std::filesystem::path& Folder() const { return _staged; }
  // Makes the published folder hold what the staged one does. Files that another hand put there are left alone.
  void Publish() const;

 private:
  std::filesystem::path _published;
  std::filesystem::path _staged;
};

}  // namespace loramel
