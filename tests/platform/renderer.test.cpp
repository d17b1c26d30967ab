// The GLES renderer, drawn headless into a small frame and read back.
#include "platform/gl_renderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include <webp/encode.h>

#include "platform/image_io.hpp"
#include "platform/window.hpp"

namespace qv::platform {
namespace {

constexpr int kSide = 64;

struct Rgb {
  int r, g, b;
};

// Text masks that are filled boxes of the style's size, one em a character,
// with a blank em for a space.
class BoxFonts : public Fonts {
 public:
  int rasterized = 0;
  TextMetrics measure(const std::string& text, const TextStyle& style) override {
    return {style.size * float(text.size()), style.size, 1};
  }
  AlphaMask rasterize(const std::string& text, const TextStyle& style, float pixelsPerPoint) override {
    ++rasterized;
    TextMetrics box = measure(text, style);
    AlphaMask mask{int(box.width * pixelsPerPoint), int(box.height * pixelsPerPoint), {}, box.width, box.height};
    mask.coverage.assign(size_t(mask.width) * mask.height, 255);
    const int em = int(style.size * pixelsPerPoint);
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] == ' ')
        for (int y = 0; y < mask.height; ++y)
          for (int x = int(i) * em; x < int(i + 1) * em && x < mask.width; ++x)
            mask.coverage[size_t(y) * mask.width + x] = 0;
    return mask;
  }
};

RgbaImage filled(int width, int height, Rgb c) {
  RgbaImage image{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    image.pixels.insert(image.pixels.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), 255});
  return image;
}

DrawItem rect(float x, float y, float w, float h, Fill fill) {
  DrawItem item;
  item.transform = Affine::translate(x, y);
  item.w = w;
  item.h = h;
  item.fill = std::move(fill);
  return item;
}

DrawItem picture(float x, float y, float w, float h, const std::string& path) {
  DrawItem item = rect(x, y, w, h, ImageFill{path});
  item.shape = Shape::Image;
  return item;
}

Color rgb(Rgb c) { return Color::rgb(c.r, c.g, c.b); }

::testing::AssertionResult pixelIs(const RgbaImage& image, int x, int y, Rgb want, int tolerance = 2) {
  const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
  if (std::abs(p[0] - want.r) <= tolerance && std::abs(p[1] - want.g) <= tolerance &&
      std::abs(p[2] - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << int(p[0]) << ", " << int(p[1])
                                       << ", " << int(p[2]) << "), expected (" << want.r << ", " << want.g << ", "
                                       << want.b << ")";
}

bool allBlack(const RgbaImage& image) {
  for (size_t i = 0; i < image.pixels.size(); i += 4)
    if (image.pixels[i] || image.pixels[i + 1] || image.pixels[i + 2]) return false;
  return true;
}

class RendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window_ = new Window;
    if (auto error = window_->open("renderer test", kSide, kSide, true)) FAIL() << *error;
  }
  static void TearDownTestSuite() { delete window_; }

  void TearDown() override { std::filesystem::remove_all(assets_); }

  RgbaImage draw(const std::vector<DrawItem>& items, float scale = 1, Vec2 offset = {}) {
    renderer_.render(Viewport{kSide, kSide, scale, offset.x, offset.y}, items);
    return renderer_.readPixels();
  }
  void writeAsset(const std::string& path, const RgbaImage& image) {
    std::filesystem::create_directories((assets_ / path).parent_path());
    ASSERT_TRUE(writePng(image, assets_ / path));
  }
  void writeBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories((assets_ / path).parent_path());
    std::ofstream(assets_ / path, std::ios::binary) << bytes;
  }

  static inline Window* window_ = nullptr;
  std::filesystem::path assets_ =
      std::filesystem::temp_directory_path() /
      ("qv-renderer-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  BoxFonts fonts_;
  GlRenderer renderer_{assets_, fonts_};
};

TEST_F(RendererTest, RectFillsExactlyItsPixelsThroughTheViewport) {
  // Canvas (5, 5) is pixel (14, 10) at scale 2 with the canvas 4 pixels in.
  auto image = draw({rect(5, 5, 10, 5, SolidFill{Color{1, 0, 0, 1}})}, 2, {4, 0});
  EXPECT_TRUE(pixelIs(image, 14, 10, {255, 0, 0}, 0));
  EXPECT_TRUE(pixelIs(image, 33, 19, {255, 0, 0}, 0));
  for (auto [x, y] : {std::pair{13, 10}, {34, 10}, {14, 9}, {14, 20}, {60, 60}})
    EXPECT_TRUE(pixelIs(image, x, y, {0, 0, 0}, 0));
}

TEST_F(RendererTest, AClippedItemDrawsOnlyInsideItsWindowAndHidesNothingOutside) {
  DrawItem under = rect(0, 0, 30, 30, SolidFill{Color{0, 0, 1, 1}});
  DrawItem clipped = rect(0, 0, 30, 30, SolidFill{Color{1, 0, 0, 1}});
  clipped.opaque = true;
  clipped.clip = Rect{10, 10, 10, 15};  // canvas points: pixels 20-39 across, 20-49 down at scale 2
  auto image = draw({under, clipped}, 2);
  EXPECT_TRUE(pixelIs(image, 25, 25, {255, 0, 0}, 0));
  EXPECT_TRUE(pixelIs(image, 39, 49, {255, 0, 0}, 0));
  for (auto [x, y] : {std::pair{19, 25}, {40, 25}, {25, 19}, {25, 50}, {5, 55}})
    EXPECT_TRUE(pixelIs(image, x, y, {0, 0, 255}, 0));
}

TEST_F(RendererTest, HalfWhiteOverBlackIsMidGrey) {
  DrawItem veil = rect(0, 0, kSide, kSide, SolidFill{Color{1, 1, 1, 0.5f}});
  DrawItem faded = rect(0, 0, kSide, kSide / 2, SolidFill{});
  faded.alpha = 0.5f;
  auto image = draw({veil});
  EXPECT_TRUE(pixelIs(image, 20, 20, {128, 128, 128}, 1));
  image = draw({faded});
  EXPECT_TRUE(pixelIs(image, 20, 20, {128, 128, 128}, 1));
}

TEST_F(RendererTest, AFadingLayerBlendsAsOnePictureAndItsLayersDoNotShowThroughEachOther) {
  DrawItem ground = rect(0, 0, kSide, kSide, SolidFill{Color{0, 1, 0, 1}});
  DrawItem under = rect(0, 0, 32, kSide, SolidFill{Color{1, 0, 0, 1}});
  DrawItem over = rect(0, 0, 32, 32, SolidFill{Color{0, 0, 1, 1}});
  DrawItem glass = rect(0, 0, kSide, kSide, SolidFill{Color{1, 1, 1, 1}});
  glass.alpha = 0.5f;
  DrawItem mark = rect(40, 40, 10, 10, SolidFill{Color{1, 1, 1, 1}});
  for (DrawItem* item : {&under, &over, &glass}) item->fade = {7, 0.5f};
  // Over the green ground, half of the layer's own picture: where blue lies
  // on red no red shows, and its glass lightens it as it would at full alpha.
  for (int frame = 0; frame < 2; ++frame) {  // made, then kept
    auto image = draw({ground, under, over, glass, mark});
    EXPECT_TRUE(pixelIs(image, 10, 10, {64, 191, 128}, 2));   // (blue + white) / 2, then half over green
    EXPECT_TRUE(pixelIs(image, 10, 50, {128, 191, 64}, 2));   // (red + white) / 2, the same
    EXPECT_TRUE(pixelIs(image, 50, 10, {64, 255, 64}, 2));    // a quarter of white over green
    EXPECT_TRUE(pixelIs(image, 45, 45, {255, 255, 255}, 0));  // after the layer, drawn as ever
  }
  // The fade ends: the same items at full alpha draw as they always did.
  for (DrawItem* item : {&under, &over, &glass}) item->fade = {};
  auto image = draw({ground, under, over, glass});
  EXPECT_TRUE(pixelIs(image, 10, 10, {128, 128, 255}, 2));
  EXPECT_TRUE(pixelIs(image, 50, 10, {128, 255, 128}, 2));
}

TEST_F(RendererTest, TransformTurnsTheBox) {
  // A 40 x 8 bar turned a quarter round its centre stands upright at (32, 32).
  DrawItem bar = rect(0, 0, 40, 8, SolidFill{});
  bar.transform = Affine::translate(32, 32) * Affine::rotate(90) * Affine::translate(-20, -4);
  auto image = draw({bar});
  EXPECT_TRUE(pixelIs(image, 32, 16, {255, 255, 255}));
  EXPECT_TRUE(pixelIs(image, 32, 47, {255, 255, 255}));
  EXPECT_TRUE(pixelIs(image, 16, 32, {0, 0, 0}));
  EXPECT_TRUE(pixelIs(image, 47, 32, {0, 0, 0}));
}

TEST_F(RendererTest, ShapesHaveSmoothEdgesAndInnerStrokes) {
  DrawItem disc = rect(8, 8, 48, 48, SolidFill{Color{0, 0, 1, 1}});
  disc.shape = Shape::Circle;
  disc.stroke = Color{1, 1, 1, 1};
  disc.strokeWidth = 4;
  auto image = draw({disc});
  EXPECT_TRUE(pixelIs(image, 32, 32, {0, 0, 255}));
  EXPECT_TRUE(pixelIs(image, 10, 32, {255, 255, 255}));  // inside the edge at x = 8
  EXPECT_TRUE(pixelIs(image, 6, 32, {0, 0, 0}));
  EXPECT_TRUE(pixelIs(image, 10, 10, {0, 0, 0}));  // the box's corner lies outside the circle
  // Along both of its edges the stroke has pixels that are only partly covered.
  int partial = 0;
  for (size_t i = 0; i < image.pixels.size(); i += 4) partial += image.pixels[i] > 10 && image.pixels[i] < 245;
  EXPECT_GT(partial, 100);
}

TEST_F(RendererTest, AClearShapeDrawsOnlyItsStroke) {
  DrawItem back = rect(0, 0, kSide, kSide, SolidFill{Color{1, 0, 0, 1}});
  DrawItem ring = rect(8, 8, 48, 48, SolidFill{Color{0, 0, 1, 0}});
  ring.shape = Shape::RoundedRect;
  ring.cornerRadius = 4;
  ring.stroke = Color{1, 1, 1, 1};
  ring.strokeWidth = 4;
  auto stroked = draw({back, ring});
  EXPECT_TRUE(pixelIs(stroked, 10, 32, {255, 255, 255}));
  EXPECT_TRUE(pixelIs(stroked, 32, 32, {255, 0, 0}));
  ring.stroke.reset();
  auto bare = draw({back, ring});
  EXPECT_TRUE(pixelIs(bare, 10, 32, {255, 0, 0}));
  EXPECT_TRUE(pixelIs(bare, 32, 32, {255, 0, 0}));
}

TEST_F(RendererTest, GradientRunsFromEndToEnd) {
  auto down = draw({rect(0, 0, kSide, kSide, GradientFill{Color{1, 0, 0, 1}, Color{0, 0, 1, 1}})});
  EXPECT_TRUE(pixelIs(down, 30, 0, {253, 0, 2}, 3));
  EXPECT_TRUE(pixelIs(down, 30, 63, {2, 0, 253}, 3));
  EXPECT_TRUE(pixelIs(down, 30, 32, {126, 0, 129}, 3));
  // Each end keeps its own alpha: towards a transparent end the colour fades, it does not darken.
  auto across = draw({rect(0, 0, kSide, kSide, GradientFill{Color{1, 1, 1, 1}, Color{1, 1, 1, 0}, true})});
  EXPECT_TRUE(pixelIs(across, 0, 30, {253, 253, 253}, 3));
  EXPECT_TRUE(pixelIs(across, 32, 30, {126, 126, 126}, 3));
  EXPECT_TRUE(pixelIs(across, 63, 30, {2, 2, 2}, 3));
}

TEST_F(RendererTest, PicksTheFileMadeForTheDensity) {
  writeAsset("images/dot.png", filled(4, 4, {0, 0, 255}));
  writeAsset("images/dot@2x.png", filled(8, 8, {0, 255, 0}));
  const struct {
    float scale;
    Rgb seen;
  } cases[] = {{1, {0, 0, 255}}, {2, {0, 255, 0}}, {4, {0, 255, 0}}};  // no @4x: the @2x file serves
  for (auto c : cases) {
    SCOPED_TRACE(c.scale);
    auto image = draw({picture(0, 0, 8, 8, "images/dot.png")}, c.scale);
    EXPECT_TRUE(pixelIs(image, 2, 2, c.seen));
    EXPECT_TRUE(pixelIs(image, int(8 * c.scale) + 1, 2, {0, 0, 0}));  // drawn at its size in points
  }
  EXPECT_TRUE(renderer_.imageExists("images/dot.png"));
  EXPECT_FALSE(renderer_.imageExists("images/none.png"));
}

TEST_F(RendererTest, FindsAPictureInTheFormatItIsStoredIn) {
  // Named "images/b.png" by the code: stored as WebP at 1x and as JPEG at @4x, with no @2x.
  const RgbaImage blue = filled(4, 4, {0, 0, 255});
  uint8_t* webp = nullptr;
  size_t size = WebPEncodeLosslessRGBA(blue.pixels.data(), blue.width, blue.height, blue.width * 4, &webp);
  writeBytes("images/b.webp", std::string(reinterpret_cast<const char*>(webp), size));
  WebPFree(webp);
  auto jpeg = encodeJpeg(filled(16, 16, {255, 0, 0}), 1);
  ASSERT_TRUE(jpeg);
  writeBytes("images/b@4x.jpg", std::string(jpeg->begin(), jpeg->end()));
  // A file of the very name is taken before one of another format.
  writeAsset("images/c.png", filled(4, 4, {0, 255, 0}));
  writeAsset("images/c.jpg", filled(4, 4, {255, 0, 0}));

  const struct {
    const char* path;
    float scale;
    Rgb seen;
  } cases[] = {{"images/b.png", 1, {0, 0, 255}}, {"images/b.png", 2, {0, 0, 255}}, {"images/b.png", 4, {255, 0, 0}},
               {"images/b.jpg", 1, {0, 0, 255}}, {"images/c.png", 1, {0, 255, 0}}, {"images/c.jpg", 1, {255, 0, 0}}};
  for (auto c : cases) {
    SCOPED_TRACE(std::string(c.path) + " at " + std::to_string(c.scale));
    EXPECT_TRUE(pixelIs(draw({picture(0, 0, 8, 8, c.path)}, c.scale), 2, 2, c.seen));
    EXPECT_TRUE(renderer_.imageExists(c.path));
  }
  EXPECT_FALSE(renderer_.imageExists("images/b.webp.png"));
}

TEST_F(RendererTest, RegionPicksTheSameFrameFromEveryFile) {
  // A sheet of two 4-point frames, red then green; the @2x file has twice the pixels.
  auto sheet = [](int pixelsPerPoint) {
    RgbaImage image = filled(8 * pixelsPerPoint, 4 * pixelsPerPoint, {255, 0, 0});
    for (int y = 0; y < image.height; ++y)
      for (int x = image.width / 2; x < image.width; ++x) {
        uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
        p[0] = 0, p[1] = 255;
      }
    return image;
  };
  writeAsset("sheet.png", sheet(1));
  writeAsset("sheet@2x.png", sheet(2));
  DrawItem frame = picture(0, 0, 16, 16, "sheet.png");
  frame.region = {4, 0, 4, 4};
  frame.imageSize = {8, 4};
  for (float scale : {1.f, 2.f}) {
    SCOPED_TRACE(scale);
    auto image = draw({frame}, scale);
    EXPECT_TRUE(pixelIs(image, 1, 1, {0, 255, 0}));
    EXPECT_TRUE(pixelIs(image, int(16 * scale) - 2, int(16 * scale) - 2, {0, 255, 0}));
  }
}

TEST_F(RendererTest, BadPicturesDrawNothing) {
  auto png = encodePng(filled(16, 16, {255, 255, 255}));
  ASSERT_TRUE(png);
  writeBytes("cut.png", std::string(png->begin(), png->begin() + long(png->size() / 2)));
  writeBytes("noise.jpg", std::string("\xFF\xD8\xFF this is not a picture", 25));
  for (const char* path : {"missing.png", "cut.png", "noise.jpg"}) {
    SCOPED_TRACE(path);
    DrawItem item = picture(0, 0, kSide, kSide, path);
    item.opaque = true;  // and hides nothing when it cannot be drawn
    EXPECT_FALSE(allBlack(draw({rect(0, 0, 8, 8, SolidFill{}), item})));
    EXPECT_TRUE(allBlack(draw({item, item})));
  }
}

TEST_F(RendererTest, PicturesDecodedAheadDrawAsIfDecodedWhenDrawn) {
  writeAsset("images/big.png", filled(512, 512, {0, 255, 0}));
  writeBytes("images/bad.png", "not a picture");
  renderer_.prefetch({"images/big.png", "images/bad.png", "images/missing.png"}, 1);
  auto image = draw({picture(0, 0, 32, 64, "images/big.png"), picture(32, 0, 32, 64, "images/bad.png"),
                     picture(32, 0, 32, 64, "images/missing.png")});
  EXPECT_TRUE(pixelIs(image, 8, 8, {0, 255, 0}));
  EXPECT_TRUE(pixelIs(image, 40, 8, {0, 0, 0}));

  // On the live screen a faint item may show a frame or two late, but it shows.
  writeAsset("images/late.png", filled(1024, 1024, {255, 255, 255}));
  renderer_.prefetch({"images/late.png"}, 1);
  DrawItem faint = picture(0, 0, kSide, kSide, "images/late.png");
  faint.alpha = 0.1f;
  int frames = 1;  // a frame every millisecond, for at most five seconds
  while (!renderer_.renderLive(Viewport{kSide, kSide, 1, 0, 0}, {faint}, true) && frames < 5000) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++frames;
  }
  EXPECT_LT(frames, 5000);
  EXPECT_TRUE(pixelIs(renderer_.readPixels(), 8, 8, {26, 26, 26}));
}

// What an opaque cover hides may change without a pixel being drawn again;
// the moment the cover leaves it, or comes over it, the frame shows it as a
// whole one would.
TEST_F(RendererTest, AChangeUnderACoverShowsWhenTheCoverMoves) {
  auto scene = [](Rgb under, float coverX) {
    DrawItem back = rect(0, 0, kSide, kSide, SolidFill{rgb({30, 30, 30})});
    DrawItem blinking = rect(8, 8, 16, 16, SolidFill{rgb(under)});
    DrawItem cover = rect(coverX, 0, 32, kSide, SolidFill{rgb({200, 180, 40})});
    return std::vector<DrawItem>{back, blinking, cover};
  };
  const Viewport v{kSide, kSide, 1, 0, 0};
  const struct {
    const char* change;
    std::vector<DrawItem> before, after;
  } cases[] = {
      {"a change under a cover that stays", scene({255, 0, 0}, 0), scene({0, 0, 255}, 0)},
      {"the cover leaves a changed item", scene({255, 0, 0}, 0), scene({0, 0, 255}, 32)},
      {"the cover comes over a changed item", scene({255, 0, 0}, 32), scene({0, 0, 255}, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    renderer_.renderLive(v, c.before, true);
    renderer_.renderLive(v, c.before, false);  // the same again: nothing to draw
    renderer_.renderLive(v, c.after, false);
    RgbaImage live = renderer_.readPixels();
    EXPECT_EQ(live.pixels, draw(c.after).pixels);
  }
}

// A fading layer drawn before its pictures are in is drawn again once they
// are, in its order, though its items never change meanwhile.
TEST_F(RendererTest, AFadingLayerShowsAPictureThatArrivesWhileItsItemsStayTheSame) {
  writeAsset("images/late.png", filled(1024, 1024, {255, 255, 255}));
  renderer_.prefetch({"images/late.png"}, 1);
  DrawItem late = picture(0, 0, kSide, kSide, "images/late.png");
  DrawItem over = rect(0, 0, kSide / 2, kSide, SolidFill{rgb({0, 0, 255})});
  for (DrawItem* item : {&late, &over}) item->fade = {3, 0.2f};
  const Viewport viewport{kSide, kSide, 1, 0, 0};
  int frames = 1;  // a frame every millisecond, for at most five seconds
  while (!renderer_.renderLive(viewport, {late, over}, false) && frames < 5000) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++frames;
  }
  EXPECT_LT(frames, 5000);
  const RgbaImage image = renderer_.readPixels();
  EXPECT_TRUE(pixelIs(image, 48, 8, {51, 51, 51}));
  EXPECT_TRUE(pixelIs(image, 8, 8, {0, 0, 51}));
}

// A live frame draws again only where its items differ from the frame
// before; the pixels must be those of the whole frame drawn afresh.
TEST_F(RendererTest, ALiveFrameDrawsOnlyWhatChangedAndShowsWhatAWholeOneWould) {
  writeAsset("images/spot.png", filled(8, 8, {250, 120, 0}));
  auto scene = [](float x, bool withBox, const std::string& text, float farX = 40) {
    DrawItem back = rect(0, 0, kSide, kSide, GradientFill{Color::rgb(20, 40, 90), Color::rgb(90, 20, 40)});
    DrawItem far = picture(farX, 52, 10, 10, "images/spot.png");
    far.alpha = 0.6f;
    far.transform = far.transform * Affine::rotate(20);
    DrawItem moving = picture(x, 10, 12, 12, "images/spot.png");
    DrawItem soft = rect(x, 40, 10, 10, SolidFill{Color::rgb(255, 255, 255)});
    soft.filter = BlurFilter{3};
    DrawItem label;
    label.shape = Shape::Text;
    label.text = text;
    label.textStyle.size = 6;
    label.transform = Affine::translate(4, 28);
    label.w = 6 * float(text.size());
    label.h = 6;
    DrawItem glaze = rect(0, 0, 40, kSide, SolidFill{Color::rgb(200, 200, 60, 0.5f)});
    glaze.blend = BlendMode::Overlay;
    std::vector<DrawItem> items{back, far, moving, soft, label};
    if (withBox) items.push_back(rect(50, 50, 8, 8, SolidFill{Color::rgb(0, 255, 0)}));
    items.push_back(glaze);
    return items;
  };
  const Viewport v{kSide, kSide, 1, 0, 0};
  const struct {
    const char* change;
    std::vector<DrawItem> before, after;
  } cases[] = {
      {"a picture and a blur move", scene(4, true, "ab"), scene(21, true, "ab")},
      {"an item goes", scene(4, true, "ab"), scene(4, false, "ab")},
      {"an item comes", scene(4, false, "ab"), scene(4, true, "ab")},
      {"a text changes", scene(4, true, "ab"), scene(4, true, "abcd")},
      {"changes far apart", scene(4, true, "ab"), scene(21, true, "ab", 44)},
      {"changes that overlap in part", scene(4, true, "ab", 40), scene(4, false, "ab", 46)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    renderer_.renderLive(v, c.before, true);
    renderer_.renderLive(v, c.after, false);
    RgbaImage live = renderer_.readPixels();
    RgbaImage whole = draw(c.after);
    ASSERT_EQ(live.pixels.size(), whole.pixels.size());
    size_t differ = 0;
    for (size_t i = 0; i < live.pixels.size(); ++i) differ += live.pixels[i] != whole.pixels[i];
    EXPECT_EQ(differ, 0u);
  }
}

// What lies still under an animation is drawn once and copied under each
// of its frames, until a still item changes or one that a cover hid comes
// out from under it: every frame, live or forced, must show what a renderer
// that never saw the frames before would draw.
TEST_F(RendererTest, AnAnimationOverStillItemsShowsWhatAFreshFrameWould) {
  writeAsset("images/spot.png", filled(8, 8, {250, 120, 0}));
  auto frame = [](float x, Rgb backColour, bool covered) {
    DrawItem back = rect(0, 0, kSide, kSide, GradientFill{rgb(backColour), Color::rgb(90, 20, 40)});
    DrawItem under = rect(x, 4, 10, 10, SolidFill{Color::rgb(255, 255, 255)});  // moves, hidden while covered
    DrawItem cover = rect(0, 0, kSide, kSide, SolidFill{Color::rgb(10, 60, 30)});
    DrawItem band = rect(0, 20, kSide, 12, SolidFill{Color::rgb(200, 40, 40, 0.7f)});
    band.blend = BlendMode::Screen;
    DrawItem moving = picture(x, 16, 12, 12, "images/spot.png");
    moving.transform = moving.transform * Affine::rotate(x);
    DrawItem box = rect(40, 40, 20, 20, SolidFill{Color::rgb(0, 255, 0)});
    DrawItem slab = rect(x - 20, 34, 30, 20, SolidFill{Color::rgb(30, 30, 200)});  // hides some of the still ones
    slab.opaque = true;
    std::vector<DrawItem> items{back, under};
    if (covered) items.push_back(cover);
    items.insert(items.end(), {band, moving, slab, box});
    return items;
  };
  const Viewport v{kSide, kSide, 1, 0, 0};
  const struct {
    float x;
    Rgb back;
    bool covered, live;
  } frames[] = {{4, {20, 40, 90}, false, true},   {9, {20, 40, 90}, false, true},  {14, {20, 40, 90}, false, true},
                {19, {20, 40, 90}, false, false}, {24, {60, 40, 90}, false, true}, {29, {60, 40, 90}, false, true},
                {34, {60, 40, 90}, true, true},   {39, {90, 40, 90}, true, true},  {44, {90, 40, 90}, false, true}};
  for (const auto& f : frames) {
    SCOPED_TRACE(f.x);
    const std::vector<DrawItem> items = frame(f.x, f.back, f.covered);
    if (f.live) renderer_.renderLive(v, items, false);
    else renderer_.render(v, items);
    RgbaImage shown = renderer_.readPixels();
    GlRenderer fresh{assets_, fonts_};
    fresh.render(v, items);
    RgbaImage whole = fresh.readPixels();
    ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
    size_t differ = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i) differ += shown.pixels[i] != whole.pixels[i];
    EXPECT_EQ(differ, 0u);
  }
}

TEST(ImageLibraryTest, PicturesDrawnLongestAgoGoPastTheBudgetAndThoseOfTheFrameStay) {
  Window window;
  ASSERT_FALSE(window.open("image library test", kSide, kSide, true));
  const auto root = std::filesystem::temp_directory_path() / "qv-image-library";
  std::filesystem::create_directories(root);
  for (const char* name : {"a.png", "b.png", "c.png"}) ASSERT_TRUE(writePng(filled(64, 64, {9, 9, 9}), root / name));
  const size_t one = 64 * 64 * 4 * 4 / 3;
  ImageLibrary library(root, 2 * one);
  for (const char* name : {"a.png", "b.png", "c.png"}) {  // a frame each
    EXPECT_TRUE(library.texture(name, 1));
    library.sweep();
  }
  EXPECT_EQ(library.bytesHeld(), 2 * one);  // a went
  for (const char* name : {"a.png", "b.png", "c.png"}) EXPECT_TRUE(library.texture(name, 1));
  library.sweep();
  EXPECT_EQ(library.bytesHeld(), 3 * one);  // all drawn in one frame: none may go
  std::filesystem::remove_all(root);
}

TEST_F(RendererTest, EachBlendModeOnAKnownPixel) {
  const Rgb under{204, 102, 51};
  const Rgb over{128, 64, 255};
  const struct {
    BlendMode mode;
    Rgb result;
  } cases[] =
      {
          {BlendMode::Normal, {128, 64, 255}},  {BlendMode::Add, {255, 166, 255}},
          {BlendMode::Multiply, {102, 26, 51}}, {BlendMode::Screen, {230, 140, 255}},
          {BlendMode::Overlay, {204, 51, 102}},  // light red channel screens, dark ones multiply
      };
  for (auto c : cases) {
    SCOPED_TRACE(int(c.mode));
    DrawItem top = rect(0, 0, 32, 32, SolidFill{rgb(over)});
    top.blend = c.mode;
    auto image = draw({rect(0, 0, kSide, kSide, SolidFill{rgb(under)}), top});
    EXPECT_TRUE(pixelIs(image, 16, 16, c.result));
    EXPECT_TRUE(pixelIs(image, 48, 48, under));
  }
}

TEST_F(RendererTest, CompositeFillsBlendTheirTwoPictures) {
  writeAsset("base.png", filled(2, 2, {204, 102, 51}));
  writeAsset("light.png", filled(2, 2, {128, 64, 230}));
  const struct {
    CompositeEffect effect;
    Rgb result;
  } cases[] = {
      {CompositeEffect::Overlay, {204, 51, 92}},
      {CompositeEffect::VividLight, {204, 0, 255}},  // burn where the light is dark, dodge where bright
  };
  for (auto c : cases) {
    SCOPED_TRACE(int(c.effect));
    auto image = draw({rect(0, 0, kSide, kSide, CompositeFill{"base.png", "light.png", c.effect})});
    EXPECT_TRUE(pixelIs(image, 30, 30, c.result, 3));
  }
}

TEST_F(RendererTest, ACompositeLargerThanTheScreenShowsTheRightPartWhereverItMoves) {
  RgbaImage halves = filled(128, 128, {200, 40, 40});
  for (size_t i = 0; i < halves.pixels.size(); i += 4)
    if (i / 4 % 128 >= 64) halves.pixels[i] = 40, halves.pixels[i + 2] = 200;  // the right half blue
  writeAsset("halves.png", halves);
  writeAsset("grey.png", filled(2, 2, {128, 128, 128}));  // overlay with mid grey keeps the base
  DrawItem big = rect(0, 0, 256, 256, CompositeFill{"halves.png", "grey.png", CompositeEffect::Overlay});
  for (float x : {-96.f, -88.f, -96.f}) {  // the seam at pixel 32, then 40, then 32 again
    SCOPED_TRACE(x);
    big.transform = Affine::translate(x, -96);
    auto image = draw({big});
    const int seam = int(x + 128);
    EXPECT_TRUE(pixelIs(image, seam - 3, 30, {200, 40, 40}, 6));
    EXPECT_TRUE(pixelIs(image, seam + 3, 30, {40, 40, 200}, 6));
  }
}

TEST_F(RendererTest, OpaqueItemsHideOnlyWhatTheyWhollyCover) {
  // Each blue square is flagged opaque and spans a red one; what shows of the red must.
  DrawItem red = rect(10, 10, 44, 44, SolidFill{Color{1, 0, 0, 1}});
  // Inside the box from the turned square's first corner to its last, yet outside the square.
  DrawItem sliver = rect(38, 3, 6, 5, SolidFill{Color{1, 0, 0, 1}});
  DrawItem wide = rect(8, 8, 48, 48, SolidFill{Color{1, 0, 0, 1}});
  auto blue = [] {
    DrawItem b = rect(8, 8, 48, 48, SolidFill{Color{0, 0, 1, 1}});
    b.opaque = true;
    return b;
  };
  DrawItem plain = blue(), faint = blue(), glassy = blue(), turned = blue(), rounded = blue(), screened = blue(),
           shifted = blue();
  faint.alpha = 0.5f;
  glassy.fill = SolidFill{Color{0, 0, 1, 0.5f}};
  turned.transform = Affine::translate(32, 32) * Affine::rotate(20) * Affine::translate(-24, -24);
  rounded.shape = Shape::RoundedRect;
  rounded.cornerRadius = 12;
  screened.blend = BlendMode::Screen;
  shifted.transform = Affine::translate(8.5f, 8);  // its left column is only half covered
  const struct {
    const char* name;
    DrawItem under, cover;
    int x, y;
    Rgb seen;
  } cases[] = {
      {"plain", red, plain, 32, 32, {0, 0, 255}},       {"faint", red, faint, 32, 32, {128, 0, 128}},
      {"glassy", red, glassy, 32, 32, {128, 0, 128}},   {"turned", sliver, turned, 42, 4, {255, 0, 0}},
      {"rounded", red, rounded, 10, 10, {255, 0, 0}},   {"screened", red, screened, 32, 32, {255, 0, 255}},
      {"shifted", wide, shifted, 8, 32, {128, 0, 128}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(pixelIs(draw({c.under, c.cover}), c.x, c.y, c.seen));
  }
}

TEST_F(RendererTest, PicturesHideWhatTheyCoverOnlyWhereEveryPixelIsOpaque) {
  RgbaImage holed = filled(48, 48, {0, 0, 255});
  holed.pixels[(size_t(24) * 48 + 24) * 4 + 3] = 0;  // one clear pixel in the middle
  writeAsset("images/solid.png", filled(48, 48, {0, 0, 255}));
  writeAsset("images/holed.png", holed);
  DrawItem red = rect(8, 8, 48, 48, SolidFill{Color{1, 0, 0, 1}});
  EXPECT_TRUE(pixelIs(draw({red, picture(8, 8, 48, 48, "images/holed.png")}), 32, 32, {255, 0, 0}));
  EXPECT_TRUE(pixelIs(draw({red, picture(8, 8, 48, 48, "images/solid.png")}), 32, 32, {0, 0, 255}));

  // A picture over the top of the red and one down its left: what they leave
  // of it still shows, in the right place.
  for (DrawItem cover : {picture(0, 0, 64, 40, "images/solid.png"), picture(0, 0, 40, 64, "images/solid.png")}) {
    auto image = draw({red, cover});
    const bool top = cover.w > cover.h;
    EXPECT_TRUE(pixelIs(image, top ? 32 : 20, top ? 20 : 32, {0, 0, 255}));
    EXPECT_TRUE(pixelIs(image, top ? 32 : 50, top ? 50 : 32, {255, 0, 0}));
    EXPECT_TRUE(pixelIs(image, top ? 32 : 60, top ? 60 : 32, {0, 0, 0}));
  }
}

TEST_F(RendererTest, TheClearPartsOfAPictureAreNotDrawnAndEveryTexelWithColourIs) {
  RgbaImage sparse{64, 64, std::vector<uint8_t>(64 * 64 * 4, 0)};
  const std::array<std::pair<int, int>, 4> dots = {{{0, 0}, {40, 20}, {41, 21}, {63, 63}}};
  for (auto [x, y] : dots) {
    uint8_t* p = &sparse.pixels[(size_t(y) * 64 + x) * 4];
    p[1] = p[3] = 255;
  }
  GlTexture texture = GlTexture::fromImage(sparse);
  float area = 0;
  for (const auto& [u0, v0, u1, v1] : texture.shownParts()) area += (u1 - u0) * (v1 - v0);
  EXPECT_GT(area, 0);
  EXPECT_LT(area, 0.25f);
  EXPECT_FALSE(texture.clear());
  EXPECT_TRUE(GlTexture::fromImage(RgbaImage{64, 64, std::vector<uint8_t>(64 * 64 * 4, 0)}).clear());
  EXPECT_TRUE(GlTexture::fromImage(filled(64, 64, {1, 2, 3})).shownParts().empty());  // opaque: drawn whole

  writeAsset("images/sparse.png", sparse);
  DrawItem red = rect(0, 0, 64, 64, SolidFill{Color{1, 0, 0, 1}});
  for (float scale : {1.f, 1.5f}) {
    SCOPED_TRACE(scale);
    auto image = draw({red, picture(0, 0, 64 / scale, 64 / scale, "images/sparse.png")}, scale);
    for (auto [x, y] : dots) EXPECT_TRUE(pixelIs(image, x, y, {0, 255, 0}, 40));
    EXPECT_TRUE(pixelIs(image, 20, 50, {255, 0, 0}, 0));
  }
}

TEST_F(RendererTest, TextIsDrawnInItsTintAndLaidOutOnce) {
  DrawItem label;
  label.shape = Shape::Text;
  label.transform = Affine::translate(4, 4);
  label.text = "ab";
  label.textStyle.size = 10;
  label.tint = Color{0, 1, 1, 1};
  auto image = draw({label}, 2);
  EXPECT_TRUE(pixelIs(image, 8, 8, {0, 255, 255}, 0));
  EXPECT_TRUE(pixelIs(image, 47, 27, {0, 255, 255}, 0));  // the mask is 20 x 10 points
  EXPECT_TRUE(pixelIs(image, 48, 8, {0, 0, 0}, 0));
  draw({label}, 2);
  EXPECT_EQ(fonts_.rasterized, 1);
  draw({label}, 1);  // a new density wants sharper glyphs
  EXPECT_EQ(fonts_.rasterized, 2);
}

TEST(InkPartsTest, EveryInkedTexelLiesInAPartAndTheBlankBetweenLinesAndWordsInNone) {
  // Two lines of two words: ink at x 0-9 and 40-49, rows 2-5 and 30-33.
  constexpr int kW = 64, kH = 40;
  std::vector<uint8_t> mask(kW * kH, 0);
  auto inked = [](int x, int y) {
    return (x < 10 || (x >= 40 && x < 50)) && ((y >= 2 && y < 6) || (y >= 30 && y < 34));
  };
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) mask[size_t(y) * kW + x] = inked(x, y) ? 200 : 0;
  auto covered = [](const std::vector<std::array<float, 4>>& parts, int x, int y) {
    const float u = (float(x) + 0.5f) / kW, v = (float(y) + 0.5f) / kH;
    return std::ranges::any_of(parts, [&](const auto& p) { return u > p[0] && u < p[2] && v > p[1] && v < p[3]; });
  };
  auto parts = inkParts(kW, kH, mask.data(), 48);
  EXPECT_EQ(parts.size(), 4u);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (inked(x, y)) {
        EXPECT_TRUE(covered(parts, x, y)) << x << "," << y;
      }
  EXPECT_FALSE(covered(parts, 25, 4));  // between the words
  EXPECT_FALSE(covered(parts, 5, 18));  // between the lines
  EXPECT_TRUE(covered(parts, 11, 4));   // the spare texels round the ink
  // Held to fewer parts, the narrowest gaps join first, until there are no more.
  auto two = inkParts(kW, kH, mask.data(), 2);
  EXPECT_LE(two.size(), 2u);
  for (int x : {0, 49})
    for (int y : {2, 33}) EXPECT_TRUE(covered(two, x, y));
  EXPECT_TRUE(inkParts(kW, kH, std::vector<uint8_t>(kW * kH, 0).data(), 48).empty());
}

TEST_F(RendererTest, AnOpaqueCoverHidesTheTextUnderItAndLeavesTheRestShowing) {
  DrawItem label;
  label.shape = Shape::Text;
  label.transform = Affine::translate(4, 4);
  label.text = "abcd";  // a mask of 40 x 10 points
  label.textStyle.size = 10;
  label.tint = Color{0, 1, 1, 1};
  DrawItem left = rect(0, 0, 24, 64, SolidFill{Color{0, 0, 1, 1}}), whole = rect(0, 0, 64, 64, left.fill);
  left.opaque = whole.opaque = true;
  auto image = draw({label, left});
  EXPECT_TRUE(pixelIs(image, 10, 8, {0, 0, 255}, 0));
  EXPECT_TRUE(pixelIs(image, 30, 8, {0, 255, 255}, 0));
  EXPECT_TRUE(pixelIs(image, 43, 13, {0, 255, 255}, 0));
  EXPECT_TRUE(pixelIs(draw({label, whole}), 30, 8, {0, 0, 255}, 0));
}

TEST_F(RendererTest, ATextIsDrawnWholeOverWhatItsBlanksLeaveShowing) {
  DrawItem label;
  label.shape = Shape::Text;
  label.transform = Affine::translate(4, 4) * Affine::rotate(3);
  label.text = "a  b";  // ink in the first and last ems of a 40 x 10 mask
  label.textStyle.size = 10;
  label.tint = Color{0, 1, 1, 1};
  DrawItem back = rect(0, 0, 64, 64, SolidFill{Color{1, 0, 0, 1}});
  for (float scale : {1.f, 2.5f}) {
    SCOPED_TRACE(scale);
    auto image = draw({back, label}, scale);
    auto at = [scale](float v) { return int(v * scale); };
    EXPECT_TRUE(pixelIs(image, at(9), at(9), {0, 255, 255}, 0));
    EXPECT_TRUE(pixelIs(image, at(39), at(10), {0, 255, 255}, 0));
    EXPECT_TRUE(pixelIs(image, at(24), at(9), {255, 0, 0}, 0));
  }
}

TEST_F(RendererTest, BlurSoftensEvenlyAndFollowsAnEvictedFile) {
  writeAsset("square.png", filled(16, 16, {255, 255, 255}));
  DrawItem soft = picture(16, 16, 32, 32, "square.png");
  soft.filter = BlurFilter{8};
  auto first = draw({soft});
  EXPECT_TRUE(pixelIs(first, 32, 32, {255, 255, 255}, 3));
  EXPECT_TRUE(pixelIs(first, 16, 32, {128, 128, 128}, 12));  // the edge, half way
  EXPECT_TRUE(pixelIs(first, 47, 32, {128, 128, 128}, 12));
  EXPECT_TRUE(pixelIs(first, 2, 32, {0, 0, 0}, 3));
  writeAsset("square.png", filled(16, 16, {255, 0, 0}));
  renderer_.evict("square.png");
  EXPECT_TRUE(pixelIs(draw({soft}), 32, 32, {255, 0, 0}, 3));
}

TEST_F(RendererTest, PixelateMakesEvenBlocks) {
  DrawItem ramp = rect(0, 0, kSide, kSide, GradientFill{Color{0, 0, 0, 1}, Color{1, 1, 1, 1}, true});
  ramp.filter = PixelateFilter{8};
  auto image = draw({ramp});
  for (int x = 0; x < kSide; x += 8) EXPECT_EQ(image.pixels[size_t(x) * 4], image.pixels[size_t(x + 7) * 4]) << x;
  EXPECT_LT(image.pixels[0], image.pixels[8 * 4]);
}

TEST_F(RendererTest, NoiseLiesBetweenItsColoursAndMovesWithItsSeed) {
  auto noise = [&](float seed) {
    return draw({rect(0, 0, kSide, kSide, NoiseFill{Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 4, seed})});
  };
  RgbaImage image = noise(0);
  int low = 255, high = 0;
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    EXPECT_NEAR(image.pixels[i] + image.pixels[i + 2], 255, 2);
    low = std::min<int>(low, image.pixels[i]), high = std::max<int>(high, image.pixels[i]);
  }
  EXPECT_GT(high - low, 100);
  EXPECT_NE(noise(0.5f).pixels, image.pixels);
}

TEST_F(RendererTest, CaptureCropsToItsBoundsAndKeepsCoverage) {
  DrawItem red = rect(10, 10, 10, 10, SolidFill{Color{1, 0, 0, 1}});
  RgbaImage shot = renderer_.capture(Viewport{kSide, kSide, 2, 0, 0}, {red}, Rect{5, 5, 20, 10});
  ASSERT_EQ(shot.width, 40);
  ASSERT_EQ(shot.height, 20);
  EXPECT_TRUE(pixelIs(shot, 10, 10, {255, 0, 0}, 0));
  EXPECT_EQ(shot.pixels[(size_t(10) * 40 + 10) * 4 + 3], 255);
  EXPECT_EQ(shot.pixels[3], 0);  // nothing drawn there: transparent
}

}  // namespace
}  // namespace qv::platform
