// PNG and JPEG in and out, WebP in, and what a damaged file gives.
#include "platform/image_io.hpp"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <filesystem>
#include <fstream>

namespace qv::platform {
namespace {

// Smooth colour with an alpha ramp, so that JPEG has something fair to keep.
RgbaImage sample() {
  RgbaImage image{24, 16, {}};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      image.pixels.insert(image.pixels.end(),
                          {uint8_t(x * 10), uint8_t(y * 15), uint8_t(200 - x * 5), uint8_t(x * 11)});
  return image;
}

TEST(ImageIo, PngKeepsEveryByte) {
  auto png = encodePng(sample());
  ASSERT_TRUE(png);
  auto back = decodeImage(*png, "sample.png");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 24);
  EXPECT_EQ(back->height, 16);
  EXPECT_EQ(back->pixels, sample().pixels);
}

TEST(ImageIo, JpegKeepsTheLookOverBlackAndQualityTradesSize) {
  auto fine = encodeJpeg(sample(), 0.95f), coarse = encodeJpeg(sample(), 0.1f);
  ASSERT_TRUE(fine && coarse);
  EXPECT_LT(coarse->size(), fine->size());
  auto back = decodeImage(*fine, "sample.jpg");
  ASSERT_TRUE(back);
  RgbaImage want = sample();  // as seen over black
  for (size_t i = 0; i < want.pixels.size(); i += 4)
    for (int c = 0; c < 3; ++c) want.pixels[i + c] = uint8_t((want.pixels[i + c] * want.pixels[i + 3] + 127) / 255);
  int worst = 0;
  for (size_t i = 0; i < want.pixels.size(); i += 4) {
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(back->pixels[i + c] - want.pixels[i + c]));
    EXPECT_EQ(back->pixels[i + 3], 255);
  }
  EXPECT_LT(worst, 24);
}

// The picture builder's WebP, lossless or lossy; `quality` below 0 for lossless.
std::vector<uint8_t> encodeWebp(const RgbaImage& image, float quality) {
  uint8_t* out = nullptr;
  size_t size = quality < 0
                    ? WebPEncodeLosslessRGBA(image.pixels.data(), image.width, image.height, image.width * 4, &out)
                    : WebPEncodeRGBA(image.pixels.data(), image.width, image.height, image.width * 4, quality, &out);
  std::vector<uint8_t> bytes(out, out + size);
  WebPFree(out);
  return bytes;
}

TEST(ImageIo, WebpLosslessKeepsEveryByteAndLossyKeepsAlpha) {
  auto lossless = decodeImage(encodeWebp(sample(), -1), "sample.webp");
  ASSERT_TRUE(lossless);
  EXPECT_EQ(lossless->width, 24);
  EXPECT_EQ(lossless->height, 16);
  // Every byte, but the colour under clear pixels, which the encoder may drop: it is never seen.
  RgbaImage want = sample();
  for (size_t i = 0; i < want.pixels.size(); i += 4)
    if (want.pixels[i + 3] == 0) std::copy_n(lossless->pixels.begin() + long(i), 3, want.pixels.begin() + long(i));
  EXPECT_EQ(lossless->pixels, want.pixels);

  auto lossy = decodeImage(encodeWebp(sample(), 90), "sample.webp");
  ASSERT_TRUE(lossy);
  ASSERT_EQ(lossy->pixels.size(), sample().pixels.size());
  int worstColour = 0;
  for (size_t i = 0; i < lossy->pixels.size(); i += 4) {
    EXPECT_EQ(lossy->pixels[i + 3], sample().pixels[i + 3]);  // alpha is stored without loss
    if (sample().pixels[i + 3] > 128)
      for (int c = 0; c < 3; ++c)
        worstColour = std::max(worstColour, std::abs(lossy->pixels[i + c] - sample().pixels[i + c]));
  }
  EXPECT_LT(worstColour, 24);
}

TEST(ImageIo, BadFilesGiveNothing) {
  auto png = *encodePng(sample());
  auto jpeg = *encodeJpeg(sample(), 0.9f);
  auto webp = encodeWebp(sample(), 90);
  std::vector<uint8_t> flipped = png;
  flipped[40] ^= 0xFF;  // inside the first chunk after the header: its checksum fails
  std::vector<uint8_t> webpNoise = webp;
  for (size_t i = 30; i < webpNoise.size(); ++i) webpNoise[i] = uint8_t(i * 37);  // the frame's data is garbage
  std::vector<uint8_t> webpHuge = encodeWebp(sample(), -1);
  webpHuge[21] = webpHuge[22] = webpHuge[23] = 0xFF;  // a lossless header claiming 16384 x 16384 pixels
  const std::vector<uint8_t> riffOnly{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'E', 'B', 'P'};
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
      {"cut png", {png.begin(), png.begin() + long(png.size() / 2)}},
      {"flipped png", flipped},
      {"cut jpeg", {jpeg.begin(), jpeg.begin() + long(jpeg.size() / 3)}},
      {"cut webp", {webp.begin(), webp.begin() + long(webp.size() / 2)}},
      {"webp of noise", webpNoise},
      {"webp too large", webpHuge},
      {"webp with no frame", riffOnly},
  };
  for (const auto& c : cases) EXPECT_FALSE(decodeImage(c.bytes, c.name)) << c.name;
  EXPECT_FALSE(loadImage(std::filesystem::temp_directory_path() / "qv-no-such-picture.png"));
  EXPECT_FALSE(encodePng(RgbaImage{}));
}

TEST(ImageIo, FilesRoundTrip) {
  auto file = std::filesystem::temp_directory_path() / "qv-image-io-round.png";
  ASSERT_TRUE(writePng(sample(), file));
  auto back = loadImage(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, sample().pixels);
}

}  // namespace
}  // namespace qv::platform
