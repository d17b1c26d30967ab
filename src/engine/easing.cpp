/*
 * Computes each curve by a closed formula without state; they run from 0 to 1, except
 * ContinuousLoop, which returns to 0, and the Back curves leave that range on the way.
 */
#include "easing.hpp"

#include <cmath>

namespace qv {
namespace {
constexpr float kBack = 1.70158f;

float outBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float ease(Easing e, float t) {
  switch (e) {
    case Easing::Linear:
      return t;
    case Easing::InQuad:
      return t * t;
    case Easing::OutQuad:
      return t * (2 - t);
    case Easing::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Easing::InBack:
      // Pulls back first: t = 0.5 gives about -0.09.
      return t * t * ((kBack + 1) * t - kBack);
    case Easing::OutBack: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Easing::InOutBack: {
      float s = kBack * 1.525f, u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Easing::OutBounce:
      return outBounce(t);
    case Easing::InBounce:
      return 1 - outBounce(1 - t);
    case Easing::ContinuousLoop:
      return 1 - std::fabs(1 - 2 * t);  // there and back
  }
  return t;
}

}  // namespace qv
