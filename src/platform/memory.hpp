#pragma once
// How the process gives memory back.

namespace qv::platform {

// Makes every large block (a decoded picture, a texture's pixels) a mapping
// of its own, returned to the system as soon as it is freed, rather than a
// part of the heap that stays with the process once a scene's pictures go.
void returnLargeBlocksAtOnce();

}  // namespace qv::platform
