/*
 * Reads the credits from the store and writes them back on each call, so no copy is held here that
 * could go stale. available() tests for zero and knows no clock, so renew() has to run before it
 * for an expired credit to count. spend() records the level, owedAt() finds it again, and shown()
 * empties it.
 */
#include "hint_credits.hpp"

#include <algorithm>
#include <cmath>

namespace qv::hud {

double seenAt(double spentAt, double now) {
  // The limit itself still counts as spent: with now at 100000, a credit from 13600 stays and one
  // from 13599 returns.
  if (spentAt == 0 || spentAt < now - kCreditRenewSeconds) return 0;
  return spentAt > now ? std::floor(now) : spentAt;
}

std::string levelKey(int section, int sub) { return std::to_string(section) + "_" + std::to_string(sub); }

std::string HintCredits::hintKey(size_t credit) { return std::string(kCreditKeys[credit]) + "_hint"; }

// A value that is no time (a damaged file) reads as available: it never locks a credit.
double HintCredits::spentAt(size_t credit) { return store_.getNumber(kCreditKeys[credit], 0, {0, 1e13}); }

void HintCredits::renew(double now) {
  for (size_t c = 0; c < kCreditKeys.size(); ++c) {
    const double was = spentAt(c), is = seenAt(was, now);
    if (is != was) store_.setValue(kCreditKeys[c], is);
  }
}

bool HintCredits::available(size_t credit) { return spentAt(credit) == 0; }

std::optional<size_t> HintCredits::spend(double now, const std::string& level) {
  for (size_t c = 0; c < kCreditKeys.size(); ++c) {
    if (!available(c)) continue;
    // Whole seconds, and never 0, which would read as available.
    store_.setValue(kCreditKeys[c], std::max(1.0, std::floor(now)));
    store_.setValue(hintKey(c), level);
    return c;
  }
  return std::nullopt;
}

std::optional<size_t> HintCredits::owedAt(const std::string& level) {
  for (size_t c = 0; c < kCreditKeys.size(); ++c) {
    const core::Value owed = store_.getValue(hintKey(c), std::string());
    // A renewed credit may still name a level in its hint key; the available() test keeps it from
    // owing that hint.
    if (auto* s = std::get_if<std::string>(&owed); s && *s == level && !available(c)) return c;
  }
  return std::nullopt;
}

void HintCredits::shown(size_t credit) { store_.setValue(hintKey(credit), std::string()); }

}  // namespace qv::hud
