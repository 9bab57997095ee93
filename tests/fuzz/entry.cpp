// The entry of one fuzzer, which is built for the reader that LORAMEL_FUZZ_READER names.
#include <cstdint>

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto& reader = loramel::fuzz::FindReader(LORAMEL_FUZZ_READER);
  reader.read(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
