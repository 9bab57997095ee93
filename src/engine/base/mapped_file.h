#pragma once

#include <filesystem>
#include <string_view>

namespace loramel {

// A file's bytes, read in place instead of copied. For large files that are only ever replaced whole, as resources are.
class MappedFile {
 public:
  // Throws when the file cannot be read, or is empty.
  explicit MappedFile(const std::filesystem::path& path);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::string_view Bytes() const { return {static_cast<const char*>(_address), _size}; }

 private:
  void* _address = nullptr;
  size_t _size = 0;
};

}  // namespace loramel
