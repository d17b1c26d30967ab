// The drawing kit and the plain source pictures: what they write parses
// whatever the text, and the ids a picture hands out never clash.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "kit.hpp"
#include "raster.hpp"
#include "source_svg.hpp"
#include "svg.hpp"

namespace svg = art::svg;

namespace {

// The premultiplied ARGB of one pixel.
uint32_t pixel(cairo_surface_t* surface, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const uint32_t*>(row)[x];
}

struct Spread {
  double deviation;    // of the green channel, 0 to 255
  double correlation;  // of each pixel with its right-hand neighbour
};

// How strong a grey picture's grain is and how wide its specks: a correlation
// near 0 for grain as fine as the pixels, near 1 for specks several pixels wide.
Spread spread(cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  auto green = [&](int x, int y) { return double((pixel(surface, x, y) >> 8) & 0xff); };
  double sum = 0, squares = 0, products = 0;
  int count = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x + 1 < width; ++x, ++count) {
      sum += green(x, y);
      squares += green(x, y) * green(x, y);
      products += green(x, y) * green(x + 1, y);
    }
  const double mean = sum / count, variance = squares / count - mean * mean;
  return {std::sqrt(variance), (products / count - mean * mean) / variance};
}

}  // namespace

TEST(Kit, EscapesAttributeValuesAndTextOnce) {
  const std::string tricky = "Tom & \"Jerry\" <3 >";
  const std::string escaped = "Tom &amp; &quot;Jerry&quot; &lt;3 &gt;";
  svg::Picture picture(40, 10);
  picture.draw(svg::text(tricky, {20, 8}, {"Serif & Sans", 400}, 6).set("class", tricky));
  const std::string written = picture.svg();
  EXPECT_NE(written.find("font-family=\"Serif &amp; Sans\""), std::string::npos) << written;
  EXPECT_NE(written.find("class=\"" + escaped + "\""), std::string::npos) << written;
  EXPECT_NE(written.find(">" + escaped + "</text>"), std::string::npos) << written;
  EXPECT_NO_THROW(art::render(written, 40, 10, 1));
}

TEST(Kit, AnAttributeSetTwiceIsWrittenOnceWithItsLastValue) {
  EXPECT_EQ(svg::rect(0, 0, 2, 1).fill("red").opacity(0.5).fill(svg::Rgb{0, 0, 255}).str(),
            "<rect x=\"0\" y=\"0\" width=\"2\" height=\"1\" fill=\"rgb(0,0,255)\" opacity=\"0.5\"/>");
}

TEST(Kit, NumbersHaveAtMostThreeDecimalsAndNoNegativeZero) {
  const std::pair<double, const char*> cases[] = {
      {1, "1"}, {0.1 + 0.2, "0.3"}, {2.5, "2.5"}, {-3.14159, "-3.142"}, {1234.56789, "1234.568"}, {-0.0004, "0"}};
  for (auto [value, written] : cases) EXPECT_EQ(svg::num(value), written) << value;
}

TEST(Kit, PolarTurnsClockwiseFromStraightUpOnTheScreen) {
  struct Case {
    double degrees, x, y;
  };
  for (const Case& c : {Case{0, 10, 15}, Case{90, 15, 20}, Case{180, 10, 25}, Case{-90, 5, 20}, Case{450, 15, 20}}) {
    const svg::Point at = svg::polar({10, 20}, 5, c.degrees);
    EXPECT_NEAR(at.x, c.x, 1e-9) << c.degrees;
    EXPECT_NEAR(at.y, c.y, 1e-9) << c.degrees;
  }
}

// Two pieces drawn into one picture each bring a gradient they call "paint":
// each must keep its own, the left red and the right blue.
TEST(Kit, MaterialsOfOneNameComposedIntoOnePictureKeepTheirOwnIds) {
  svg::Picture picture(20, 10);
  auto piece = [&](double x, svg::Rgb colour) {
    const svg::Ref paint = picture.add("paint", svg::LinearGradient{.stops = {{0, colour}, {1, colour}}});
    return svg::rect(x, 0, 10, 10).fill(paint);
  };
  picture.draw(piece(0, {255, 0, 0}));
  picture.draw(piece(10, {0, 0, 255}));
  art::Surface pixels = art::render(picture.svg(), 20, 10, 1);
  EXPECT_EQ(pixel(pixels.get(), 5, 5), 0xffff0000u);
  EXPECT_EQ(pixel(pixels.get(), 15, 5), 0xff0000ffu);
  EXPECT_NE(picture.id("paint").id(), "paint");
  EXPECT_THROW(picture.id("two words"), std::invalid_argument);
}

// A bleeding picture keeps the coordinates of its area: what is drawn at y 0
// lands `bleed` rows down, and the bleed above and below takes its own drawing.
TEST(Kit, ABleedingPictureDrawsItsAreaWhereItStoodAndTheBleedAroundIt) {
  svg::Picture picture = svg::Picture::bleeding(4, 10, 3);
  EXPECT_EQ(picture.height(), 16);
  picture.draw(svg::rect(0, picture.top(), 4, picture.height()).fill(svg::Rgb{0, 0, 255}));
  picture.draw(svg::rect(0, 0, 4, 10).fill(svg::Rgb{255, 0, 0}));
  art::Surface pixels = art::render(picture.svg(), picture.width(), picture.height(), 1);
  for (auto [row, colour] : {std::pair{0, 0xff0000ffu},
                             {2, 0xff0000ffu},
                             {3, 0xffff0000u},
                             {12, 0xffff0000u},
                             {13, 0xff0000ffu},
                             {15, 0xff0000ffu}})
    EXPECT_EQ(pixel(pixels.get(), 1, row), colour) << row;
}

// Grain drawn at @4x must stay the tooth it is at 1x, not swell into specks four pixels wide, nor fade out.
TEST(Kit, GrainKeepsItsSizeInPixelsAndItsStrengthAtEveryScale) {
  svg::Picture picture(40, 40);
  picture.draw(
      svg::rect(0, 0, 40, 40).fill(svg::Rgb{128, 128, 128}).filter(picture.add("grain", svg::grainFilter(0.05, 3))));
  const Spread fine = spread(art::render(picture.svg(), 40, 40, 1).get());
  EXPECT_GT(fine.deviation, 1.5);
  for (double scale : {1, 2, 4}) {
    const Spread at = spread(art::render(picture.svg(), 40, 40, scale).get());
    EXPECT_LT(at.correlation, 0.2) << scale;
    EXPECT_NEAR(at.deviation, fine.deviation, fine.deviation * 0.25) << scale;
  }
}

TEST(Kit, OnlyPixelNoiseTakesTheScaleIntoItsFrequency) {
  svg::Picture picture(10, 10);
  picture.draw(
      svg::rect(0, 0, 10, 10).filter(picture.add("fibre", svg::Filter{.steps = {svg::noise("0.16 0.004", 2, 1)}})));
  picture.draw(
      svg::rect(0, 0, 10, 10).filter(picture.add("tooth", svg::Filter{.steps = {svg::pixelNoise(1.5, 2, 1)}})));
  const std::string text = picture.svg();
  EXPECT_EQ(svg::atPixelScale(text, 1), text);
  const std::string large = svg::atPixelScale(text, 4);
  EXPECT_NE(large.find("baseFrequency=\"0.16 0.004\""), std::string::npos);
  EXPECT_NE(large.find("baseFrequency=\"6\" data-frequency-in=\"pixels\""), std::string::npos);
  EXPECT_EQ(large.find("1.5"), std::string::npos);
}

TEST(SourceSvg, FillsEachFieldEscapedAndReadsTheSizeFromTheViewBox) {
  const art::SourceSvg source = art::parseSourceSvg(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"75\" viewBox=\"0 0 75 29.5\">"
      "<rect width=\"75\" height=\"29.5\" fill=\"{{ink}}\"/><text>{{label}} {{label}}</text></svg>",
      {{"label", "R&D"}, {"ink", "#fff"}});
  EXPECT_EQ(source.width, 75);
  EXPECT_EQ(source.height, 29.5);
  EXPECT_NE(source.text.find("fill=\"#fff\""), std::string::npos);
  EXPECT_NE(source.text.find("<text>R&amp;D R&amp;D</text>"), std::string::npos);
  EXPECT_NO_THROW(art::render(source.text, source.width, source.height, 1));
}

TEST(SourceSvg, RefusesFieldsLeftUnfilledOrUnknownAndAPictureWithoutItsSize) {
  const std::string root = "<svg viewBox=\"0 0 10 10\">";
  const std::pair<std::string, art::Fields> cases[] = {
      {root + "{{label}}</svg>", {}},                           // nothing fills label
      {root + "</svg>", {{"label", "x"}}},                      // no label to fill
      {root + "{{Label}}</svg>", {{"Label", "x"}}},             // not written as a name
      {root + "{{label</svg>", {{"label", "x"}}},               // never closed
      {"<svg width=\"10\">{{label}}</svg>", {{"label", "x"}}},  // no viewBox
  };
  for (const auto& [text, fields] : cases) EXPECT_THROW(art::parseSourceSvg(text, fields), std::runtime_error) << text;
}
