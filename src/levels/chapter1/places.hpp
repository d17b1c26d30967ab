#pragma once
// The sizes and places of a level's content layout as the level's own points.
#include <vector>

#include "content/chapter.hpp"
#include "engine/geometry.hpp"

namespace qv::levels {

inline Vec2 vec(const content::Point& p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

inline std::vector<Vec2> vecs(const std::vector<content::Point>& places) {
  std::vector<Vec2> out;
  out.reserve(places.size());
  for (const content::Point& p : places) out.push_back(vec(p));
  return out;
}

}  // namespace qv::levels
