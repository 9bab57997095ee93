#pragma once

#include <chrono>

#include "engine/base/current.h"

namespace loramel {

// The device's date, time and time zone.
class WallClock : public Current<WallClock> {
 public:
  using Instant = std::chrono::sys_time<std::chrono::microseconds>;

  virtual ~WallClock() = default;

  virtual Instant UtcNow() const = 0;
  // Local time minus UTC at that instant.
  virtual std::chrono::seconds UtcOffset(Instant at) const = 0;
};

class SystemWallClock final : public WallClock {
 public:
  Instant UtcNow() const override;
  std::chrono::seconds UtcOffset(Instant at) const override;
};

// A clock that moves only when it is told to.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(Instant now) : _now(now) {}

  Instant UtcNow() const override { return _now; }
  std::chrono::seconds UtcOffset(Instant) const override { return _utcOffset; }

  void Set(Instant now) { _now = now; }
  void Advance(std::chrono::microseconds time) { _now += time; }
  void SetUtcOffset(std::chrono::seconds offset) { _utcOffset = offset; }

 private:
  Instant _now;
  std::chrono::seconds _utcOffset{0};
};

}  // namespace loramel
