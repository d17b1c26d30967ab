// The loading flip-book: a point circling a faint ring, trailing a tail that
// thins and fades. Frame n stands at n/51 of a turn, so the last frame leads
// straight back into the first.
#include "buttons_style.hpp"

namespace art::buttons {
namespace {

constexpr int kFrames = 51;
constexpr double kSize = 20, kMid = kSize / 2, kRadius = 6.8;
constexpr double kTailDegrees = 130;
constexpr int kTailSteps = 26;

Element arc(double fromDegrees, double toDegrees, double weight, double opacity) {
  const Point a = onDial(fromDegrees, kRadius, {kMid, kMid});
  const Point b = onDial(toDegrees, kRadius, {kMid, kMid});
  return svg::path(svg::Path().move(a).arc(kRadius, kRadius, 0, false, true, b))
      .strokeWidth(weight)
      .cap("butt")
      .opacity(opacity);
}

Element frame(int n) {
  const double head = 360.0 * n / kFrames;
  Element s = svg::group(svg::group(circle({kMid, kMid}, kRadius, 0.9)).opacity(0.18));
  const double step = kTailDegrees / kTailSteps;
  for (int i = 0; i < kTailSteps; ++i) {
    const double t = (i + 1.0) / kTailSteps;  // 0 at the end of the tail, 1 at the head
    // Each piece reaches a little into the next, so no seam shows between them.
    const double from = head - kTailDegrees + i * step;
    s.add(arc(from, from + step * 1.15, 0.5 + 1.1 * t, t * t));
  }
  return s.add(dot(onDial(head, kRadius, {kMid, kMid}), 1.45));
}

}  // namespace

std::vector<Recipe> loadingFrames() {
  std::vector<Recipe> all;
  for (int n = 0; n < kFrames; ++n)
    all.push_back(picture("images/sprites/loading/" + std::to_string(n) + ".png",
                          documentSvg(kSize, kSize, Ink::Night, 0.6, frame(n))));
  return all;
}

}  // namespace art::buttons
