#pragma once
// Textures made from something the engine may change at any time (a text, a
// blurred picture) are kept while they are drawn and dropped once unused for
// a while, so memory stays bounded however many texts a scene goes through.
#include <chrono>
#include <map>
#include <string>

namespace qv::platform {

template <class Value>
class IdleCache {
 public:
  using Clock = std::chrono::steady_clock;
  explicit IdleCache(Clock::duration idleLimit) : idleLimit_(idleLimit) {}

  // The value for `key`, marked as used now; nullptr if there is none.
  Value* find(const std::string& key) {
    auto at = entries_.find(key);
    if (at == entries_.end()) return nullptr;
    at->second.lastUse = Clock::now();
    return &at->second.value;
  }
  Value& insert(const std::string& key, Value value) {
    entries_.erase(key);
    return entries_.emplace(key, Entry{std::move(value), Clock::now()}).first->second.value;
  }
  void erase(const std::string& key) { entries_.erase(key); }
  // Drops what has not been used for the idle limit.
  void sweep() {
    auto cutoff = Clock::now() - idleLimit_;
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.lastUse < cutoff; });
  }
  template <class Predicate>
  void eraseIf(Predicate drop) {
    std::erase_if(entries_, [&](const auto& entry) { return drop(entry.second.value); });
  }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Value value;
    Clock::time_point lastUse;
  };
  Clock::duration idleLimit_;
  std::map<std::string, Entry> entries_;
};

}  // namespace qv::platform
