#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace loramel {

// The files of one bundle, unpacked into memory. Nothing is ever unpacked to disk, so an entry's name leads nowhere.
class AssetBundle {
 public:
  // Nothing unless the bytes are a whole zip file of a sane size.
  static std::optional<AssetBundle> Unpack(std::string_view zip);
  // Letters, digits, "_" and "-": a name that can leave neither a folder nor an address.
  static bool IsValidName(std::string_view name);

  const std::string* Find(const std::string& fileName) const;

 private:
  std::map<std::string, std::string> _files;
};

}  // namespace loramel
