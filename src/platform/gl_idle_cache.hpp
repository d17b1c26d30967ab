#pragma once
// Textures made from something the engine may change at any time (a text, a
// blurred picture) are kept while they are drawn and dropped once unused for
// a while, and the least recently used go past a size limit, so memory stays
// bounded however many texts a scene goes through, however fast.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qv::platform {

template <class Value>
class IdleCache {
 public:
  using Clock = std::chrono::steady_clock;
  // `sizeLimit`: what the values may cost together, as `insert` is told.
  explicit IdleCache(Clock::duration idleLimit, size_t sizeLimit = SIZE_MAX)
      : idleLimit_(idleLimit), sizeLimit_(sizeLimit) {}

  // The value for `key`, marked as used now; nullptr if there is none.
  Value* find(const std::string& key) {
    auto at = entries_.find(key);
    if (at == entries_.end()) return nullptr;
    at->second.lastUse = Clock::now();
    at->second.order = ++uses_;
    return &at->second.value;
  }
  Value& insert(const std::string& key, Value value, size_t cost = 0) {
    erase(key);
    total_ += cost;
    return entries_.emplace(key, Entry{std::move(value), Clock::now(), cost, ++uses_}).first->second.value;
  }
  void erase(const std::string& key) {
    if (auto at = entries_.find(key); at != entries_.end()) {
      total_ -= at->second.cost;
      entries_.erase(at);
    }
  }
  // Drops what has not been used for the idle limit, then the least recently
  // used past the size limit.
  void sweep() {
    auto cutoff = Clock::now() - idleLimit_;
    eraseEntries([&](const Entry& e) { return e.lastUse < cutoff; });
    if (total_ <= sizeLimit_) return;
    std::vector<std::pair<uint64_t, size_t>> byUse;  // (last use, cost)
    for (const auto& [key, e] : entries_) byUse.emplace_back(e.order, e.cost);
    std::sort(byUse.begin(), byUse.end());
    uint64_t keepFrom = 0;
    size_t total = total_;
    for (const auto& [order, cost] : byUse) {
      if (total <= sizeLimit_) break;
      total -= cost;
      keepFrom = order + 1;
    }
    eraseEntries([&](const Entry& e) { return e.order < keepFrom; });
  }
  template <class Predicate>
  void eraseIf(Predicate drop) {
    eraseEntries([&](const Entry& e) { return drop(e.value); });
  }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Value value;
    Clock::time_point lastUse;
    size_t cost = 0;
    uint64_t order = 0;  // of the last use, counted across the cache
  };
  template <class Predicate>
  void eraseEntries(Predicate drop) {
    std::erase_if(entries_, [&](const auto& entry) {
      if (!drop(entry.second)) return false;
      total_ -= entry.second.cost;
      return true;
    });
  }
  Clock::duration idleLimit_;
  size_t sizeLimit_;
  size_t total_ = 0;
  uint64_t uses_ = 0;
  std::map<std::string, Entry> entries_;
};

}  // namespace qv::platform
