#pragma once
// Easing curves: each maps progress 0..1 to a blend factor.
namespace qv {

enum class Easing {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  InBounce,
  ContinuousLoop
};

float ease(Easing e, float t);

}  // namespace qv
