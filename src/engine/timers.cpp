/*
 * Runs callbacks in due order on a clock that moves only when advance() is called. Handles reach
 * the timers through a shared pointer cell, so a handle that outlives them finds nothing and does
 * nothing.
 */
#include "timers.hpp"

#include <algorithm>

namespace qv {

void TimerHandle::cancel() {
  if (auto t = timers_.lock()) (*t)->cancel(id_);
  timers_.reset();
}

bool TimerHandle::pending() const {
  auto t = timers_.lock();
  return t && (*t)->pending(id_);
}

Timers::Timers() : self_(std::make_shared<Timers*>(this)) {}

TimerHandle Timers::after(float delayMs, Owner owner, std::function<void(int)> fn, int repeat) {
  uint64_t id = nextId_++;
  timers_.push_back({id, now_ + std::max(0.f, delayMs), std::max(0.f, delayMs), std::max(0, repeat), 0,
                     std::move(owner), std::move(fn)});
  return TimerHandle(self_, id);
}

void Timers::cancel(uint64_t id) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == id; }),
                timers_.end());
}

bool Timers::pending(uint64_t id) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == id; });
}

void Timers::advance(double nowMs) {
  // The clock jumps to the end of the step first, so a timer added by a callback counts its delay
  // from nowMs.
  now_ = nowMs;
  for (;;) {
    // Checked again in each round, because a callback may have destroyed another timer's owner.
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.owner.expired(); }),
                  timers_.end());
    auto next = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
      // Equal due times fire in order of creation.
      return a.due != b.due ? a.due < b.due : a.id < b.id;
    });
    if (next == timers_.end() || next->due > nowMs + 1e-6) return;
    int count = ++next->fired;
    // Copied out, since the entry may be erased or moved before the call ends.
    auto fn = next->fn;
    uint64_t id = next->id;
    if (next->repeat != 0 && count >= next->repeat) {
      timers_.erase(next);
    } else {
      // The 1 ms minimum lets the loop finish for a repeating timer with no delay.
      next->due += std::max(next->interval, 1.f);
    }
    fn(count);  // may add or cancel timers, including this one
    (void)id;
  }
}

}  // namespace qv
