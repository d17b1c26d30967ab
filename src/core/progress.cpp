/*
 * Maps the player's progress to store keys and back. Levels and gates are read through peek, so
 * asking about them leaves no files behind, while marking, skipping and setting the resume point
 * write at once.
 */
#include "progress.hpp"

namespace qv::core {

std::string Progress::reachedKey(LevelId level) { return "unlocked_" + level.name(); }

bool Progress::reached(LevelId level) const { return isTrue(store_.peek(reachedKey(level))); }

// Written as text; the store hands it back as a boolean, which isTrue needs.
void Progress::markReached(LevelId level) { store_.setValue(reachedKey(level), "true"); }

LevelId Progress::resumePoint() const {
  // A point never stored is 1_1 and stays unwritten; a stored one is read with its range checked.
  if (std::holds_alternative<std::monostate>(store_.peek("lastSection"))) return {1, 1};
  // Each half is checked alone: a stored 3 and 40 resume at 3_1.
  return {static_cast<int>(store_.getNumber("lastSection", 1, {1, kChapters})),
          static_cast<int>(store_.getNumber("lastSub", 1, {1, kLevelsPerChapter}))};
}

void Progress::setResumePoint(LevelId level) {
  store_.setValue("lastSection", static_cast<double>(level.chapter));
  store_.setValue("lastSub", static_cast<double>(level.level));
}

namespace {

std::string gateKey(int chapter) { return "skip_to_" + std::to_string(chapter); }

bool readsFalse(const Value& v) {
  return std::holds_alternative<std::monostate>(v) || (std::holds_alternative<bool>(v) && !std::get<bool>(v));
}

}  // namespace

bool Progress::gateStands(int chapter) const {
  // For chapter 3 this reads unlocked_2_26, then skip_to_3; either one opens the gate.
  return readsFalse(store_.peek(reachedKey({chapter - 1, kLevelsPerChapter}))) &&
         readsFalse(store_.peek(gateKey(chapter)));
}

void Progress::skipGate(int chapter) { store_.setValue(gateKey(chapter), "true"); }

void Progress::writeFirstLaunchDefaults() {
  // getValue writes "false" only where nothing is stored, so levels already reached keep their
  // mark.
  for (int c = 1; c <= 2; ++c)
    for (int l = 1; l <= kLevelsPerChapter; ++l) store_.getValue(reachedKey({c, l}), "false");
}

}  // namespace qv::core
