#pragma once
// The answer check's rules, apart from the bar and the keyboard that feed it.
#include <functional>
#include <string>
#include <vector>

namespace qv::hud {

// A-Z become a-z; nothing else changes.
std::string lowerAscii(std::string text);

// The typed text, lower-cased but never trimmed, equals one of the forms.
bool isAccepted(const std::string& typed, const std::vector<std::string>& forms);

}  // namespace qv::hud
