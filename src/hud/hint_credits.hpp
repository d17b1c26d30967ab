#pragma once
// The three hint credits behind the about panel's distress button. Each of
// the store keys d1, d2 and d3 holds 0 while its credit is available, or the
// wall-clock second at which it was spent; a spent credit comes back once the
// panel is opened more than a day later.
//
// A spent credit owes its hint until the hint has been on screen: the key
// "<credit>_hint" (d1_hint, ...) names the level "<section>_<sub>" whose hint
// it bought, and is emptied when that hint shows. So a hint that a closed
// drawer or a restart cut short is shown the next time the panel opens there.
#include <array>
#include <optional>
#include <string>

#include "core/store.hpp"

namespace qv::hud {

inline constexpr std::array<const char*, 3> kCreditKeys = {"d1", "d2", "d3"};
inline constexpr double kCreditRenewSeconds = 86400;

// What a credit's stored value becomes when the panel sees it at `now`:
// 0 (available) once more than a day has passed since it was spent. A time
// ahead of the clock means the clock was set back: the credit is then dated
// to now, so it comes back a day from now, never sooner and never later.
double seenAt(double spentAt, double now);

class HintCredits {
 public:
  explicit HintCredits(core::FileHandler& store) : store_(store) {}

  // Brings back every credit spent more than a day ago, re-dating those
  // whose time lies ahead of the clock. Call when the panel is built.
  void renew(double now);
  bool available(size_t credit);
  // Spends the first available credit on the hint of `level` ("1_7") and
  // returns its index, or nothing when all three are spent (nothing is stored).
  std::optional<size_t> spend(double now, const std::string& level);

  // The first credit whose hint for `level` has not been shown yet.
  std::optional<size_t> owedAt(const std::string& level);
  // The hint of `credit` is on screen: it owes nothing any more.
  void shown(size_t credit);

 private:
  double spentAt(size_t credit);
  static std::string hintKey(size_t credit);
  core::FileHandler& store_;
};

// "<section>_<sub>", the form a level takes in the store.
std::string levelKey(int section, int sub);

}  // namespace qv::hud
