// Median time a frame of the GLES renderer at 1080 x 1920, headless. Not a test:
// run it by hand, with LP_NUM_THREADS fixed, since llvmpipe's speed follows it.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/gl_renderer.hpp"
#include "platform/image_io.hpp"
#include "platform/window.hpp"

namespace {

using namespace qv;
using namespace qv::platform;

constexpr int kWidth = 1080, kHeight = 1920, kFrames = 300;

class NoFonts : public Fonts {
 public:
  TextMetrics measure(const std::string&, const TextStyle&) override { return {}; }
  AlphaMask rasterize(const std::string&, const TextStyle&, float) override { return {}; }
};

// A full-screen picture with detail everywhere, so texture reads cost what they would.
RgbaImage backdrop() {
  RgbaImage image{kWidth, kHeight, std::vector<uint8_t>(size_t(kWidth) * kHeight * 4)};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = &image.pixels[(size_t(y) * kWidth + x) * 4];
      p[0] = uint8_t(128 + 127 * std::sin(x * 0.031f + y * 0.007f));
      p[1] = uint8_t(y * 255 / kHeight);
      p[2] = uint8_t(x * 255 / kWidth);
      p[3] = 255;
    }
  return image;
}

DrawItem fullScreen(Fill fill, const Viewport& viewport) {
  DrawItem item;
  item.transform = Affine::translate(0, -viewport.offsetY / viewport.contentScale);
  float canvasW = float(viewport.pixelWidth) / viewport.contentScale;
  float canvasH = float(viewport.pixelHeight) / viewport.contentScale;
  item.shape = std::holds_alternative<ImageFill>(fill) ? Shape::Image : Shape::Rect;
  item.w = canvasW;
  item.h = canvasH;
  item.fill = std::move(fill);
  return item;
}

double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Timing {
  double medianMs, cpuMs;  // wall time of the median frame; processor time a frame, all threads
};

// The processor time is told too: on a busy machine it moves far less than the wall time.
Timing time(GlRenderer& renderer, const Viewport& viewport, const std::vector<DrawItem>& items) {
  renderer.render(viewport, items);  // textures, programs and caches are made before timing
  glFinish();
  std::vector<double> ms;
  double cpuStart = processCpuMs();
  for (int i = 0; i < kFrames; ++i) {
    auto start = std::chrono::steady_clock::now();
    renderer.render(viewport, items);
    glFinish();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  double cpu = (processCpuMs() - cpuStart) / kFrames;
  std::nth_element(ms.begin(), ms.begin() + kFrames / 2, ms.end());
  return {ms[kFrames / 2], cpu};
}

}  // namespace

int main() {
  auto root = std::filesystem::temp_directory_path() / "qv-renderer-bench";
  std::filesystem::create_directories(root);
  if (!writePng(backdrop(), root / "backdrop.png")) return 1;
  Window window;
  if (auto error = window.open("renderer bench", kWidth, kHeight, true)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return 1;
  }
  NoFonts fonts;
  GlRenderer renderer(root, fonts);
  const float scale = kWidth / 320.f;
  Viewport viewport{kWidth, kHeight, scale, 0, (kHeight - 480 * scale) / 2};

  DrawItem floor = fullScreen(ImageFill{"backdrop.png"}, viewport);
  DrawItem opaqueFloor = floor;
  opaqueFloor.opaque = true;
  DrawItem grain = fullScreen(NoiseFill{Color{0, 0, 0, 0.3f}, Color{1, 1, 1, 0.3f}, 40, 0}, viewport);
  DrawItem haze = floor;
  haze.filter = BlurFilter{12};
  haze.alpha = 0.6f;
  const struct {
    const char* name;
    std::vector<DrawItem> items;
  } cases[] = {
      {"one full-screen image (the floor)", {floor}},
      {"four opaque images, three hidden", {opaqueFloor, opaqueFloor, opaqueFloor, opaqueFloor}},
      {"image + noise over it", {floor, grain}},
      {"image + cached blur of it", {floor, haze}},
  };
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("LP_NUM_THREADS=%s, %d x %d, median of %d frames\n", threads ? threads : "(unset: all cores)", kWidth,
              kHeight, kFrames);
  std::printf("  median ms  cpu ms\n");
  for (const auto& c : cases) {
    Timing t = time(renderer, viewport, c.items);
    std::printf("%11.2f %7.2f  %s\n", t.medianMs, t.cpuMs, c.name);
  }
  std::filesystem::remove_all(root);
}
