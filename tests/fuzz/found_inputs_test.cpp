#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "fuzz/readers.h"

namespace loramel::fuzz {
namespace {

namespace fs = std::filesystem;

// What the fuzzers found, kept so that the readers never fall for it again: inputs that once crashed them, and inputs
// that reached new paths. Each reader's are in found/<reader>/.
TEST(FuzzedInputTest, EveryInputThatAFuzzerKeptIsReadSafely) {
  int inputs = 0;
  for (const Reader& reader : Readers()) {
    const fs::path folder = fs::path(LORAMEL_FUZZ_FOUND) / reader.name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    for (const auto& entry : fs::directory_iterator(folder)) {
      SCOPED_TRACE(entry.path().string());
      reader.read(ReadFile(entry.path()).value());
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace loramel::fuzz
