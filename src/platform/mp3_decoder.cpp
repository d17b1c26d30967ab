/*
 * Plays MP3 files as float stereo through mpg123. open() prepares a handle, checks the file's
 * format and sample rate, and hands both handle and path to an Mp3Decoder, which then delivers
 * frames until the clip ends. Options and accepted formats are set before the file is opened, so
 * that they apply from its first frame. Problems are printed to stderr; the caller sees a null
 * pointer from open() or a short count from read().
 */
#include "platform/mp3_decoder.hpp"

#include <mpg123.h>

#include <cstdio>

namespace qv::platform {
namespace {

// A frame is one left and one right sample, 8 bytes in all.
constexpr size_t kFrameBytes = 2 * sizeof(float);

struct HandleDeleter {
  void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

void complain(const std::string& path, const char* why) { std::fprintf(stderr, "audio: %s: %s\n", path.c_str(), why); }

class Mp3Decoder final : public qv::AudioDecoder {
 public:
  Mp3Decoder(Handle handle, std::string path) : handle_(std::move(handle)), path_(std::move(path)) {}

  // Returns fewer frames than asked for only when the clip has ended, and 0 from then on until a
  // rewind succeeds.
  size_t read(float* out, size_t frames) override {
    size_t filled = 0;
    while (filled < frames && !ended_) {
      size_t bytes = 0;
      // Two floats per frame: if 600 of 1024 frames have arrived, the next call writes at out +
      // 1200 and asks for 424 * 8 = 3392 bytes.
      const int status = mpg123_read(handle_.get(), out + 2 * filled, (frames - filled) * kFrameBytes, &bytes);
      // Counted before the status is looked at, because the last samples can arrive together with
      // the end of the file.
      filled += bytes / kFrameBytes;
      // Success without any bytes also counts as the end, or the loop would never finish.
      if (status == MPG123_DONE || (status == MPG123_OK && bytes == 0)) {
        ended_ = true;
      } else if (status != MPG123_OK) {
        // A damaged stretch ends the clip early rather than playing noise.
        complain(path_, mpg123_strerror(handle_.get()));
        ended_ = true;
      }
    }
    return filled;
  }

  bool rewind() override {
    // With gapless decoding on, sample 0 is the first sample after the encoder's delay.
    ended_ = mpg123_seek(handle_.get(), 0, SEEK_SET) < 0;
    return !ended_;
  }

 private:
  Handle handle_;
  std::string path_;
  bool ended_ = false;
};

// Accepts float stereo at any MPEG rate, so that the stream's own rate shows
// and a wrong one can be named rather than resampled.
void acceptFloatStereo(mpg123_handle* handle) {
  // Clears the default list of formats first, so that only those added below remain.
  mpg123_format_none(handle);
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  for (size_t i = 0; i < count; ++i) mpg123_format(handle, rates[i], MPG123_STEREO, MPG123_ENC_FLOAT_32);
}

}  // namespace

Mp3Decoders::Mp3Decoders(std::filesystem::path assetRoot) : assetRoot_(std::move(assetRoot)) {}

std::unique_ptr<qv::AudioDecoder> Mp3Decoders::open(const std::string& path) {
  int error = MPG123_OK;
  Handle handle(mpg123_new(nullptr, &error));
  if (!handle) {
    complain(path, mpg123_plain_strerror(error));
    return nullptr;
  }
  // Gapless decoding cuts the silence the encoder added at both ends, and forced stereo doubles a
  // mono file into both channels.
  mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_QUIET, 0);
  acceptFloatStereo(handle.get());

  const std::filesystem::path file = assetRoot_ / path;
  if (!std::filesystem::is_regular_file(file)) {
    complain(path, "no such file");
    return nullptr;
  }
  long rate = 0;
  int channels = 0, encoding = 0;
  // Asking for the format makes mpg123 read up to the first frame, so a file without MPEG audio
  // fails here and not in the first read().
  if (mpg123_open(handle.get(), file.c_str()) != MPG123_OK ||
      mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK) {
    complain(path, "not a readable MP3 file");
    return nullptr;
  }
  if (rate != qv::kSampleRate) {
    const std::string why = "recorded at " + std::to_string(rate) + " Hz; the game plays 44100 Hz only";
    complain(path, why.c_str());
    return nullptr;
  }
  return std::make_unique<Mp3Decoder>(std::move(handle), path);
}

}  // namespace qv::platform
