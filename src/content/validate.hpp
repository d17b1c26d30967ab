#pragma once
// Whether content is what the HUD and the levels expect: answer forms and lengths, the counts of
// each chapter, the blinking titles that spell its word, hints, code screens, and clues that
// decode to their answers.
#include <string>
#include <vector>

#include "chapter.hpp"

namespace qv::content {

// The faults of one chapter, each naming the file and the level; empty when it is sound.
std::vector<std::string> validateChapter(const Chapter& chapter);

// The faults only the whole game shows: the answer table's totals over the four chapters.
std::vector<std::string> validateGame(const std::vector<Chapter>& chapters);

}  // namespace qv::content
