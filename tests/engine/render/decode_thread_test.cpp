#include "engine/render/decode_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace loramel {
namespace {

using namespace std::chrono_literals;

// A popup's large pictures would otherwise be decoded one after another while its first frame waits.
TEST(DecodeThreadTest, DecodesSeveralPicturesAtOnce) {
  if (std::thread::hardware_concurrency() < 3) GTEST_SKIP() << "one worker on this machine";
  std::atomic<int> started = 0;
  std::atomic<int> sawTheOther = 0;
  // Each job waits a while for the other to begin, and gives up rather than hang a single worker.
  const auto job = [&] {
    ++started;
    const auto patience = std::chrono::steady_clock::now() + 10s;
    while (started < 2 && std::chrono::steady_clock::now() < patience) std::this_thread::sleep_for(1ms);
    if (started == 2) ++sawTheOther;
  };
  {
    DecodeThread decoder;
    decoder.Add(job);
    decoder.Add(job);
    while (started < 2) std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(sawTheOther, 2);
}

}  // namespace
}  // namespace loramel
