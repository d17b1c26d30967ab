#pragma once
// The player's progress over the store: which levels have been reached, where
// a chapter resumes, and which chapters were entered past their gate. The
// keys and their text form are the store's; this is the one place that
// spells them.
#include <string>

#include "levels_table.hpp"
#include "store.hpp"

namespace qv::core {

class Progress {
 public:
  explicit Progress(FileHandler& store) : store_(store) {}

  // Reading writes nothing: a level never reached reads as not reached.
  bool reached(LevelId level) const;
  void markReached(LevelId level);

  // The level the title's chapter buttons resume at; a damaged or missing
  // point reads as 1_1.
  LevelId resumePoint() const;
  void setResumePoint(LevelId level);

  // Whether `chapter`'s gate stands: the chapter before is unfinished and the
  // player has not chosen to enter anyway. Any stored value but false (even a
  // damaged one) opens it.
  bool gateStands(int chapter) const;
  void skipGate(int chapter);

  // The first launch's defaults: every level of the first two chapters not yet reached.
  void writeFirstLaunchDefaults();

  static std::string reachedKey(LevelId level);

 private:
  FileHandler& store_;
};

}  // namespace qv::core
