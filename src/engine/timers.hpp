#pragma once
// Timers on the engine's simulated clock. Each belongs to an owner and never
// fires once its owner is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "handle.hpp"

namespace qv {

class Timers;

class TimerHandle {
 public:
  TimerHandle() = default;
  void cancel();
  bool pending() const;

 private:
  friend class Timers;
  TimerHandle(std::weak_ptr<Timers*> timers, uint64_t id) : timers_(std::move(timers)), id_(id) {}
  std::weak_ptr<Timers*> timers_;
  uint64_t id_ = 0;
};

class Timers {
 public:
  Timers();
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  // Runs `fn(count)` after `delayMs`, `repeat` times (0: for ever), `count`
  // being the number of the firing from 1. Nothing runs once `owner` is gone.
  TimerHandle after(float delayMs, Owner owner, std::function<void(int count)> fn, int repeat = 1);
  TimerHandle after(float delayMs, Owner owner, std::function<void()> fn) {
    return after(
        delayMs, std::move(owner), [f = std::move(fn)](int) { f(); }, 1);
  }
  void cancel(uint64_t id);
  bool pending(uint64_t id) const;
  // Fires what falls due up to `nowMs`, in order of due time.
  void advance(double nowMs);
  double now() const { return now_; }
  size_t count() const { return timers_.size(); }

 private:
  struct Timer {
    uint64_t id;
    double due;
    float interval;
    int repeat, fired = 0;
    Owner owner;
    std::function<void(int)> fn;
  };
  std::vector<Timer> timers_;
  uint64_t nextId_ = 1;
  double now_ = 0;
  std::shared_ptr<Timers*> self_;
};

}  // namespace qv
