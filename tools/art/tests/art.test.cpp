// The builder's own rules: pixel sizes, the formats pictures are stored in, the
// manifest, sprite sheets, content it will not draw from, and the comparison of two built trees.
#include <cairo.h>
#include <gtest/gtest.h>
#include <turbojpeg.h>
#include <webp/decode.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "compare.hpp"
#include "content.hpp"
#include "manifest.hpp"
#include "raster.hpp"
#include "recipe.hpp"
#include "sheet.hpp"

namespace fs = std::filesystem;

namespace {

// A fresh folder for one test, removed after it.
struct Scratch {
  // The test's name keeps the folders of different tests apart. current_test_info() is null
  // outside a running test, so a Scratch must be made inside a test's body.
  fs::path root = fs::temp_directory_path() /
                  ("quorvane-art-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Scratch() { fs::create_directories(root); }
  // The destructor also runs when a failed ASSERT leaves the test early, so the folder goes then
  // too.
  ~Scratch() { fs::remove_all(root); }
};

// Cairo decodes the whole picture here, while the JPEG and WebP helpers read only the header.
std::pair<int, int> pngSize(const fs::path& file) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  std::pair<int, int> size{cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
  cairo_surface_destroy(s);
  return size;
}

std::pair<int, int> jpegSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), {}};
  tjhandle decoder = tjInitDecompress();
  int width = 0, height = 0, subsampling = 0, colours = 0;
  tjDecompressHeader3(decoder, data.data(), data.size(), &width, &height, &subsampling, &colours);
  tjDestroy(decoder);
  return {width, height};
}

std::pair<int, int> webpSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), {}};
  // Both start at 0, so bytes without a readable WebP header give 0 x 0, which matches no expected
  // size.
  int width = 0, height = 0;
  WebPGetInfo(data.data(), data.size(), &width, &height);
  return {width, height};
}

// The pixel size of the file that stores the picture named `path`; none when no file does.
std::pair<int, int> storedSize(const fs::path& root, const std::string& path) {
  const auto file = art::storedFile(root, path);
  if (!file) return {0, 0};
  // The stored file's extension picks the reader, not the picture's name: a picture named .png may
  // well be stored as .webp. Whatever is neither .png nor .jpg is read as WebP.
  const std::string extension = fs::path(*file).extension().string();
  return extension == ".png"   ? pngSize(root / *file)
         : extension == ".jpg" ? jpegSize(root / *file)
                               : webpSize(root / *file);
}

// The width falls between whole pixels at 1x, 2x and 4x, so the tests see the rounding; the height
// of 8 is whole at each of them.
const std::string kSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 33.33 8\">"
    "<rect width=\"33.33\" height=\"8\" fill=\"#fff\"/></svg>";

}  // namespace

TEST(Picture, WritesEachSizeAtWholePixelsRoundedUp) {
  Scratch scratch;
  for (auto [format, path] : {std::pair{art::Format::Png, "a/word.png"}, std::pair{art::Format::Jpeg, "b/word.jpg"}}) {
    art::Recipe recipe = art::picture(path, 33.33, 8, kSquare, format);
    recipe.build(scratch.root);
    // The loop below indexes three outputs, so a wrong count has to stop the test here.
    ASSERT_EQ(recipe.outputs.size(), 3u);
    // 33.33 points make 33.33, 66.66 and 133.32 pixels, each rounded up on its own. The last is
    // therefore 134, not four times 34.
    const std::pair<int, int> expected[] = {{34, 8}, {67, 16}, {134, 32}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(storedSize(scratch.root, recipe.outputs[i]), expected[i]);
    EXPECT_EQ(recipe.outputs[1], std::string(path).insert(std::string(path).find('.'), "@2x"));
  }
}

TEST(Storage, LargeOpaqueOrJpegPicturesAreLossyTransparentOrSmallOnesLosslessAndSocialOnesAsNamed) {
  using Kind = art::Storage::Kind;
  const struct {
    const char* path;
    art::Format format;
    bool opaque;
    double scale;
    std::size_t pixels;
    Kind kind;
    const char* file;
    int quality;
    // A row that leaves this out expects a floor equal to its quality, which means no stepping
    // down.
    int floor = quality;
  } cases[] = {
      {"images/1_2/bg.png", art::Format::Png, true, 1, 384 * 658, Kind::WebpLossy, "images/1_2/bg.webp", 95},
      {"images/1_2/bg@2x.png", art::Format::Png, true, 2, 768 * 1316, Kind::WebpLossy, "images/1_2/bg@2x.webp", 95, 90},
      {"images/bg1@4x.jpg", art::Format::Jpeg, true, 4, 1536 * 2632, Kind::WebpLossy, "images/bg1@4x.webp", 95, 75},
      {"images/glass.jpg", art::Format::Jpeg, false, 1, 64 * 64, Kind::WebpLossy, "images/glass.webp", 95},
      {"images/key_on@4x.png", art::Format::Png, true, 4, 128 * 128, Kind::WebpLossless, "images/key_on@4x.webp", 0},
      {"images/red_x@2x.png", art::Format::Png, false, 2, 512 * 512, Kind::WebpLossless, "images/red_x@2x.webp", 0},
      {"images/1_5/card@2x.png", art::Format::Png, false, 2, 768 * 768, Kind::WebpLossless, "images/1_5/card@2x.webp",
       95},
      {"social/share.png", art::Format::Png, true, 1, 1200 * 630, Kind::Png, "social/share.png", 0},
      {"social/share.jpg", art::Format::Jpeg, true, 1, 1200 * 630, Kind::Jpeg, "social/share.jpg", 90},
  };
  for (const auto& c : cases) {
    const art::Storage storage = art::storedAs(c.path, c.format, c.opaque, c.scale, c.pixels);
    EXPECT_EQ(storage.kind, c.kind) << c.path;
    EXPECT_EQ(storage.file, c.file) << c.path;
    EXPECT_EQ(storage.quality, c.quality) << c.path;
    EXPECT_EQ(storage.floor, c.floor) << c.path;
  }
}

TEST(Storage, LosslessKeepsEveryPremultipliedPixelLossyStaysCloseAndAnOldFormatIsRemoved) {
  Scratch scratch;
  // The first tree holds the exact pixels as PNG and serves as the reference; the second holds
  // what store makes of the same surfaces.
  const fs::path png = scratch.root / "png", stored = scratch.root / "stored";
  // A transparent gradient with soft edges and an opaque one with noise, large enough to be kept
  // lossy, each as a PNG and as stored.
  const std::string soft =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 30'><defs><linearGradient id='g'>"
      "<stop offset='0' stop-color='#f40' stop-opacity='0'/><stop offset='1' stop-color='#04f'/>"
      "</linearGradient></defs><circle cx='20' cy='15' r='13' fill='url(#g)'/></svg>";
  // The last row of the colour matrix sets alpha to 1 everywhere, which makes the noise an opaque
  // picture and so one for lossy coding.
  const std::string grainy =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 30'><filter id='n' x='0' y='0' "
      "width='1' height='1'><feTurbulence baseFrequency='1.5' numOctaves='2'/><feColorMatrix "
      "values='0.2 0 0 0 0.4 0.2 0 0 0 0.35 0.2 0 0 0 0.3 0 0 0 0 1'/></filter>"
      "<rect width='40' height='30' filter='url(#n)'/></svg>";
  for (auto [name, svg] : {std::pair{"soft.png", soft}, std::pair{"grainy.png", grainy}}) {
    // 40 x 30 points at 8 pixels a point make 320 x 240 pixels.
    art::Surface pixels = art::render(svg, 40, 30, 8);
    art::writePng(pixels.get(), png / name);
    // Without this file the checks that no PNG is left would pass even if store removed nothing.
    art::writePng(pixels.get(), stored / name);  // as an earlier build left it
    art::store(pixels.get(), stored, name, art::Format::Png, 4);
  }
  EXPECT_FALSE(fs::exists(stored / "soft.png"));
  EXPECT_FALSE(fs::exists(stored / "grainy.png"));
  EXPECT_EQ(art::storedFile(stored, "soft.png"), "soft.webp");

  // The comparison has to pair a PNG with the WebP that stores the same picture. Both pairs count
  // as compared, but only the grainy one may differ, and by little on average.
  const art::TreeComparison result = art::compareTrees(png, stored);
  EXPECT_EQ(result.compared, 2u);
  // An ASSERT, because the next line takes a reference to the first difference.
  ASSERT_EQ(result.differences.size(), 1u);  // the lossless one is not among them
  const art::FileDifference& lossy = result.differences[0];
  EXPECT_EQ(lossy.path, "grainy.png as grainy.webp");
  EXPECT_EQ(lossy.kind, art::FileDifference::Kind::Pixels);
  EXPECT_LT(lossy.mean, 3);
}

// Both pictures go through the same call with the same size and scale, so only their content can
// decide between the two codings. The alpha has to come back exactly in either case.
TEST(Storage, ALargeGrainySpriteTakesLossyColourOverItsExactAlphaAndAFlatOneStaysLossless) {
  Scratch scratch;
  // 640 x 480 pixels at @4x: a soft disc of grain, which lossless coding cannot
  // shrink, and a flat disc, which it can.
  const std::string disc =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 30'><defs><radialGradient id='a'>"
      "<stop offset='0.6' stop-color='#fff'/><stop offset='1' stop-color='#fff' stop-opacity='0'/>"
      "</radialGradient><mask id='m'><circle cx='20' cy='15' r='14' fill='url(#a)'/></mask>"
      "<filter id='n' x='0' y='0' width='1' height='1'><feTurbulence baseFrequency='0.4' numOctaves='3'/>"
      "<feColorMatrix values='0.3 0 0 0 0.3 0.3 0 0 0 0.25 0.3 0 0 0 0.2 0 0 0 0 1'/></filter></defs>"
      "<rect width='40' height='30' filter='url(#n)' mask='url(#m)'/></svg>";
  const std::string flat =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 30'>"
      "<circle cx='20' cy='15' r='14' fill='#2a4f6e'/></svg>";
  for (auto [name, svg] : {std::pair{"grainy@4x.png", disc}, std::pair{"flat@4x.png", flat}}) {
    art::Surface pixels = art::render(svg, 40, 30, 16);
    art::store(pixels.get(), scratch.root, name, art::Format::Png, 4);
    std::ifstream in(scratch.root / (std::string(name).substr(0, std::string(name).find('.')) + ".webp"),
                     std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // An unopened or empty file would hold no lossy chunk, and the flat picture would then pass
    // the next check for the wrong reason.
    ASSERT_GT(bytes.size(), 30u) << name;
    // A WebP file names its lossy chunk VP8 with a trailing space. The lossless chunk is VP8L and
    // the extended header VP8X, so the space tells them apart.
    const bool lossy = bytes.find("VP8 ") != std::string::npos;
    EXPECT_EQ(lossy, std::string(name).starts_with("grainy")) << name;

    int width = 0, height = 0;
    // The decoder allocates the buffer, which has to be released with WebPFree; the unique_ptr
    // does so on each way out of the loop's body.
    std::unique_ptr<uint8_t, decltype(&WebPFree)> decoded{
        WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &width, &height), &WebPFree};
    ASSERT_TRUE(decoded) << name;
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 480);
    const unsigned char* drawn = cairo_image_surface_get_data(pixels.get());
    const int stride = cairo_image_surface_get_stride(pixels.get());
    int alphaOff = 0;
    // Alpha is byte 3 of a pixel on both sides: by definition in RGBA, and in cairo's ARGB32 on a
    // little-endian machine, where the top byte comes last. The decoded rows are packed, while
    // cairo's are stride bytes apart. Colour is left out, since the lossy coding may change it.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        alphaOff += decoded.get()[(y * width + x) * 4 + 3] != drawn[y * stride + x * 4 + 3];
    EXPECT_EQ(alphaOff, 0) << name << ": the outline must stay as drawn";
  }
}

TEST(Picture, ReportsSvgThatDoesNotParse) {
  Scratch scratch;
  // Making the recipe stands outside the EXPECT_THROW: the SVG is expected to fail in build, not
  // in picture.
  art::Recipe recipe = art::picture("broken.png", 10, 10, "<svg><rect", art::Format::Png, false);
  EXPECT_THROW(recipe.build(scratch.root), std::runtime_error);
}

TEST(Storage, ALossyPictureOverItsCostStepsDownToItsFloorAndNoFurther) {
  Scratch scratch;
  const std::string grainy =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 30'><filter id='n' x='0' y='0' "
      "width='1' height='1'><feTurbulence baseFrequency='1.5' numOctaves='2'/></filter>"
      "<rect width='40' height='30' filter='url(#n)'/></svg>";
  // 40 x 30 points at 4 pixels a point make 160 x 120, or 19200 pixels.
  art::Surface pixels = art::render(grainy, 40, 30, 4);
  // Each call writes the same file again, so its size is read at once. The settings are the
  // quality, the floor and the bytes allowed for a pixel.
  auto bytes = [&](art::WebpLossy settings) {
    art::writeWebp(pixels.get(), scratch.root / "a.webp", settings);
    return fs::file_size(scratch.root / "a.webp");
  };
  const auto best = bytes({95}), floor = bytes({85});
  // If the two qualities gave files of one size, the checks below could not tell which had been
  // used.
  ASSERT_LT(floor, best);
  EXPECT_EQ(bytes({95, 85, 1.0}), best);     // within its cost: the best quality
  // 0.001 bytes for each of 19200 pixels allows about 19 bytes, too few for this noise at any
  // quality, so the steps must end at 85.
  EXPECT_EQ(bytes({95, 85, 0.001}), floor);  // no quality fits: the floor
}

// Each check opens the manifest file anew, so it tests what record left on disk and not what an
// object still holds in memory.
TEST(Manifest, RebuildsWhatChangedOrWentMissingAndNothingElse) {
  Scratch scratch;
  art::Recipe recipe = art::picture("x.png", 33.33, 8, kSquare, art::Format::Png, false);
  recipe.build(scratch.root);
  const fs::path file = scratch.root / ".art-manifest";
  art::Manifest(file).record(recipe);

  EXPECT_TRUE(art::Manifest(file).upToDate(recipe, scratch.root));
  art::Recipe changed = recipe;
  // One added space is enough: a key counts as changed when its text does, even if the drawing
  // would look the same.
  changed.key += " ";
  EXPECT_FALSE(art::Manifest(file).upToDate(changed, scratch.root));
  // The manifest still lists the recipe with its old key, so upToDate must also look for the
  // stored file in the tree. storedFile finds it under whatever format was chosen.
  fs::remove(scratch.root / *art::storedFile(scratch.root, "x.png"));
  EXPECT_FALSE(art::Manifest(file).upToDate(recipe, scratch.root));
}

TEST(Manifest, DropsDamagedLinesWithAWarning) {
  Scratch scratch;
  art::Recipe recipe = art::picture("x.png", 33.33, 8, kSquare, art::Format::Png, false);
  recipe.build(scratch.root);
  const fs::path file = scratch.root / ".art-manifest";
  // Three damaged lines, one warning each: text that is no fingerprint, a fingerprint cut to nine
  // characters with no name after it, and stray bytes. The stream is a temporary, so the file is
  // closed before the manifest reads it.
  std::ofstream(file) << "not a fingerprint x.png\n" << art::fingerprint(recipe).substr(0, 9) << "\n\x01\xff\n";
  art::Manifest manifest(file);
  EXPECT_EQ(manifest.warnings().size(), 3u);
  // The only trace of this recipe was a damaged line, so it counts as not built although its
  // picture exists.
  EXPECT_FALSE(manifest.upToDate(recipe, scratch.root));
}

TEST(Content, ADamagedFileStopsThePicturesWithEveryFault) {
  Scratch scratch;
  // One file with four faults: the answer is a number and not a text, which also leaves the level
  // without a usable answer, the grille has no snap, and the first entry calls itself level 22.
  std::ofstream(scratch.root / "chapter1.toml")
      << "chapter = 1\nword = \"look\"\n[[level]]\nlevel = 22\nanswer = 7\n[level.layout.grille]\nsize = [148, 172]\n";
  // The folder is shared by the whole process, so the old one is kept and put back before any
  // check, for the tests that run later.
  const fs::path folder = art::content::folder();
  art::content::setFolder(scratch.root);
  // Stays empty if level does not throw, and then each fault searched for below is reported as
  // missing.
  std::string what;
  try {
    art::content::level(1, 22);
  } catch (const std::runtime_error& e) {
    what = e.what();
  }
  art::content::setFolder(folder);
  // All four must stand in the one message, so the reader has to collect faults and not stop at
  // the first.
  for (const char* fault : {"level 1_22: \"answer\" must be a text", "level 1_22, layout.grille: has no \"snap\"",
                            "level 1_22: is solved by typing and needs an \"answer\"", "entry 1 is level 22"})
    EXPECT_NE(what.find(fault), std::string::npos) << fault << " in: " << what;
}

TEST(Sheet, PacksRowsFromTheTopLeftTwoPixelsApart) {
  const std::vector<art::PixelRect> sizes = {{0, 0, 300, 40}, {0, 0, 280, 60}, {0, 0, 310, 30},
                                             {0, 0, 90, 90},  {0, 0, 300, 45}, {0, 0, 5, 5}};
  // The widest frame needs 310 + 4 = 314 pixels, more than the 251 that the area suggests, so rows
  // are 314 wide. Only the 5 x 5 frame shares a row: it starts at 304, after the 300 x 45 one, and
  // ends with its gap at 311. The sheet comes out 314 x 277.
  art::Packing packing = art::pack(sizes);
  ASSERT_EQ(packing.slots.size(), sizes.size());
  EXPECT_EQ(packing.slots[0].x, 2);
  EXPECT_EQ(packing.slots[0].y, 2);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const art::PixelRect& a = packing.slots[i];
    EXPECT_EQ(a.width, sizes[i].width);
    EXPECT_GE(a.x, 2);
    EXPECT_GE(a.y, 2);
    EXPECT_LE(a.x + a.width + 2, packing.width);
    EXPECT_LE(a.y + a.height + 2, packing.height);
    for (std::size_t j = 0; j < i; ++j) {
      const art::PixelRect& b = packing.slots[j];
      // Two slots are apart when at least one axis has 2 pixels between them; they may overlap on
      // the other.
      bool apart = a.x >= b.x + b.width + 2 || b.x >= a.x + a.width + 2 || a.y >= b.y + b.height + 2 ||
                   b.y >= a.y + a.height + 2;
      EXPECT_TRUE(apart) << "slots " << j << " and " << i << " touch";
    }
  }
}

// With a margin on both sides the sheet would be 4104 pixels wide, past the default limit of 4096.
TEST(Sheet, RefusesFramesWiderThanASheet) { EXPECT_THROW(art::pack({{0, 0, 4100, 10}}), std::runtime_error); }

TEST(Sheet, RepeatedFramesShareOneSlotInTheTable) {
  Scratch scratch;
  auto square = [](double grey) {
    art::Surface s{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 6, 4)};
    cairo_t* cr = cairo_create(s.get());
    cairo_set_source_rgb(cr, grey, grey, grey);
    cairo_paint(cr);
    cairo_destroy(cr);
    return s;
  };
  // c repeats a in its pixels and its source rectangle, and both must agree for a shared slot. b
  // differs in its grey alone.
  std::vector<art::SheetFrame> frames;
  frames.push_back({"a", square(0.2), {10, 20, 6, 4}});
  frames.push_back({"b", square(0.9), {10, 20, 6, 4}});
  frames.push_back({"c", square(0.2), {10, 20, 6, 4}});
  art::writeSheet(frames, 960, 1440, scratch.root / "s.png", scratch.root / "s.json");

  auto table = nlohmann::json::parse(std::ifstream(scratch.root / "s.json"));
  auto& f = table["frames"];
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[2]["x"], f[0]["x"]);
  // Rows start at 10 pixels, which stacks the two slots into a sheet 14 high, too tall. At 26 they
  // fit side by side, a at x 2 and b at x 10, in a sheet of 18 x 8.
  EXPECT_NE(f[1]["x"], f[0]["x"]);
  EXPECT_EQ(f[2]["name"], "c");
  EXPECT_EQ(f[2]["sourceX"], 10);
  EXPECT_EQ(f[2]["sourceHeight"], 1440);
  EXPECT_EQ(storedSize(scratch.root, "s.png"),
            std::make_pair(table["sheetContentWidth"].get<int>(), table["sheetContentHeight"].get<int>()));
}

TEST(CompareTrees, FindsEveryPictureWhosePixelsOrSizeDifferAndEveryFileInOneTreeOnly) {
  Scratch scratch;
  const fs::path a = scratch.root / "a", b = scratch.root / "b";
  auto grey = [](int width, int height, double level) {
    art::Surface s{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    cairo_t* cr = cairo_create(s.get());
    cairo_set_source_rgb(cr, level, level, level);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo asks for a flush before a surface's bytes are touched directly, as is done for nudged
    // below.
    cairo_surface_flush(s.get());
    return s;
  };
  // The pictures come first because an ofstream makes no folders; the manifest needs the tree to
  // exist already. Its text is the tree's own path, so the two would differ if they were compared.
  for (const fs::path& tree : {a, b}) {
    art::writePng(grey(6, 4, 0.5).get(), tree / "same.png");
    art::writeJpeg(grey(16, 16, 0.5).get(), tree / "photos/same.jpg");
    std::ofstream(tree / ".art-manifest") << tree.string();  // bookkeeping, never compared
  }
  art::writePng(grey(6, 4, 0.5).get(), a / "nudged.png");
  art::Surface nudged = grey(6, 4, 0.5);
  // Pixels take 4 bytes, so 4 * 2 starts the third one and + 1 picks one of its colour bytes. A
  // mid grey raised by 7 stays below the full alpha, so it remains a valid premultiplied value.
  cairo_image_surface_get_data(nudged.get())[4 * 2 + 1] += 7;  // one channel of the third pixel
  // Tells cairo that the bytes were changed behind its back, before the surface is used again.
  cairo_surface_mark_dirty(nudged.get());
  art::writePng(nudged.get(), b / "nudged.png");
  art::writeJpeg(grey(16, 16, 0.5).get(), a / "photos/dark.jpg");
  art::writeJpeg(grey(16, 16, 0.2).get(), b / "photos/dark.jpg");
  art::writePng(grey(6, 4, 0.5).get(), a / "wide.png");
  art::writePng(grey(7, 4, 0.5).get(), b / "wide.png");
  std::ofstream(a / "table.json") << "{\"x\": 1}";
  std::ofstream(b / "table.json") << "{\"x\": 2}";
  art::writePng(grey(2, 2, 0).get(), a / "gone.png");
  std::ofstream(b / "new.txt") << "new";

  const art::TreeComparison result = art::compareTrees(a, b);
  // Counts the files found in both trees: the two that are the same, nudged, dark, wide and the
  // table. gone.png and new.txt have no partner, and the manifests are left out.
  EXPECT_EQ(result.compared, 6u);
  using Kind = art::FileDifference::Kind;
  struct Expected {
    std::string path;
    Kind kind;
  };
  // Sorted by path, as the loop compares by index. Pictures of unequal size are reported as Size,
  // with no pixel count expected, and a file that is no picture as Bytes.
  const std::vector<Expected> expected = {{"gone.png", Kind::OnlyInFirst}, {"new.txt", Kind::OnlyInSecond},
                                          {"nudged.png", Kind::Pixels},    {"photos/dark.jpg", Kind::Pixels},
                                          {"table.json", Kind::Bytes},     {"wide.png", Kind::Size}};
  ASSERT_EQ(result.differences.size(), expected.size()) << art::report(result, "a", "b");
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(result.differences[i].path, expected[i].path);
    EXPECT_EQ(result.differences[i].kind, expected[i].kind) << expected[i].path;
  }
  // Indexes 2 and 3 are nudged.png, with one pixel off by 7, and photos/dark.jpg, where all 256
  // pixels differ.
  EXPECT_EQ(result.differences[2].pixels, 1);
  EXPECT_EQ(result.differences[2].largest, 7);
  EXPECT_EQ(result.differences[3].pixels, 16 * 16);
  EXPECT_EQ(art::compareTrees(a, a).differences.size(), 0u);
}
