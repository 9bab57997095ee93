/*
 * Maps a whole file read-only for as long as the object lives, and throws from the constructor
 * when that fails.
 */
#include "engine/base/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "engine/base/error.h"

namespace loramel {

MappedFile::MappedFile(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) Fail("{} cannot be opened: {}", path.string(), std::strerror(errno));
  struct stat status {};
  // If fstat fails the size stays 0. mmap refuses a length of 0, so that case ends in the error
  // below, as an empty file does.
  if (fstat(file, &status) == 0) _size = status.st_size;
  _address = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
  // The mapping stays valid without the descriptor.
  close(file);
  if (_address == MAP_FAILED) Fail("{} is empty or cannot be read.", path.string());
}

MappedFile::~MappedFile() { munmap(_address, _size); }

}  // namespace loramel
