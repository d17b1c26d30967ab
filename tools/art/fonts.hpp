#pragma once
#include <span>

#include "svg.hpp"

namespace art {

// Throws, naming each face that fontconfig does not resolve to that very
// family: a picture never falls back to another face unseen.
void requireFaces(std::span<const svg::Face> faces);

}  // namespace art
