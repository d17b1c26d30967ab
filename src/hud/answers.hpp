#pragma once
// The answer check's rules, apart from the bar and the keyboard that feed it.
#include <functional>
#include <string>
#include <vector>

namespace qv::hud {

// The accepted forms of a level's typed answer, in lower case; empty for a
// level that is not solved by typing. Content fills it; tests pass their own.
using AnswerTable = std::function<std::vector<std::string>(int section, int sub)>;

// A level's hint sentence, which the about panel's distress button shows;
// empty where the level has none. Content fills it, like the answers.
using HintTable = std::function<std::string(int section, int sub)>;

// A-Z become a-z; nothing else changes.
std::string lowerAscii(std::string text);

// The typed text, lower-cased but never trimmed, equals one of the forms.
bool isAccepted(const std::string& typed, const std::vector<std::string>& forms);

}  // namespace qv::hud
