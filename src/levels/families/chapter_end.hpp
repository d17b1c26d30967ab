#pragma once
// The end of a chapter: no puzzle but the night desk's letter in a scroll
// view, a slowly turning start button and six lamps blinking down the left
// edge, with the whole HUD hidden. The start button leads to the rate prompt,
// which carries the player into the next chapter, or, once the prompt has
// been settled for good, straight into that chapter's first level.
#include "levels/level.hpp"

namespace qv::levels {

// The chapter-end level of chapter `chapter` (1, 2 or 3): the scene
// "section<S>_26", its letter read from the content, its two pictures of its
// own in "images/<S>_26/" and the rest shared from "images/1_26/".
LevelDef chapterEndScreen(int chapter);

}  // namespace qv::levels
