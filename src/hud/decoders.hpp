#pragma once
// What the decoder tools make of the text typed into them. Each tool reads from the text
// which way to convert it: "XIV" in the Roman tool gives "14", and "14" gives "XIV".
#include <optional>
#include <string>
#include <string_view>

#include "tool_table.hpp"

namespace qv::hud {

// The text that "submit" writes into the output line, in UTF-8; `key` is the caesar tool's
// key box. An empty input leaves the output line as it is, so there is no result at all.
// Input a tool cannot use gives a shorter or empty result, never an error.
std::optional<std::string> runTool(Tool tool, std::string_view input, std::string_view key = {});

}  // namespace qv::hud
