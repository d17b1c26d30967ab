/*
 * Matches typed text against a list of forms, folding ASCII case on both sides.
 */
#include "answers.hpp"

#include <algorithm>

namespace qv::hud {

std::string lowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool isAccepted(const std::string& typed, const std::vector<std::string>& forms) {
  const std::string said = lowerAscii(typed);
  // With no forms any_of yields false, so nothing is accepted.
  return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) { return lowerAscii(form) == said; });
}

}  // namespace qv::hud
