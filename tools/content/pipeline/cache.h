#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace loramel {

// Everything that a slow result depends on, boiled down to a key.
class Recipe {
 public:
  // The name says how the result is made ("picture 1"). Raise its number when the code that makes it changes.
  explicit Recipe(std::string_view name) { Add(name); }

  Recipe& Add(std::string_view input);
  // For a large file from a system package, which is recognised by its size and date without being read.
  Recipe& AddInstalledFile(const std::filesystem::path& file);

  std::string Key() const;

 private:
  std::string _digests;
};

// Results kept by recipe. Several builds may share the folder at once, and deleting it only costs time.
class Cache {
 public:
  using Maker = std::function<std::string()>;

  explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // Calls `make` only when the recipe has not been made before.
  std::string Get(const Recipe& recipe, const Maker& make) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace loramel
