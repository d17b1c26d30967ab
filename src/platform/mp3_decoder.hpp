#pragma once
// MP3 files of the asset tree, decoded by libmpg123 into 44.1 kHz stereo float.
// Decoding is gapless: LAME's info tag trims the encoder's delay and padding,
// so a clip is exactly as long as what was encoded and a loop has no gap.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio.hpp"

namespace qv::platform {

class Mp3Decoders final : public qv::AudioDecoderFactory {
 public:
  explicit Mp3Decoders(std::filesystem::path assetRoot);

  // Null, with one console line, when the file is missing, is not an MP3 or is
  // not at 44.1 kHz. Mono files play on both sides.
  std::unique_ptr<qv::AudioDecoder> open(const std::string& path) override;

 private:
  std::filesystem::path assetRoot_;
};

}  // namespace qv::platform
