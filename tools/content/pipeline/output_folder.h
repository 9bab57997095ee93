#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace loramel {

// The folder of built resources. It remembers the key that each file was made from, so that a build in which nothing
// changed neither reads nor writes them, and so that it only ever removes files of its own. Safe on any thread.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path folder);

  // The name of each file that the folder's last build made, with the key that it was made from.
  static std::map<std::string, std::string> ReadIndex(const std::filesystem::path& folder);
  static constexpr std::string_view INDEX_NAME = ".built";

  // Makes the file part of this build and tells whether it still has to be written. Throws when the name is taken.
  bool Claim(const std::string& name, const std::string& key);
  void Write(const std::string& name, const std::string& key, std::string_view bytes);

  // Removes the files of earlier builds that nobody has claimed.
  void RemoveStale();
  void SaveIndex() const;

 private:
  struct Entry {
    std::string key;
    bool claimed = false;
  };

  std::filesystem::path _folder;
  std::mutex _mutex;
  std::map<std::string, Entry> _entries;
};

}  // namespace loramel
