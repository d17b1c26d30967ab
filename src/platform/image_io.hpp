#pragma once
// Reading the picture formats of the asset tree (PNG, JPEG and WebP) and
// writing PNG and JPEG.
// Pixels are RGBA8 with straight alpha, rows top to bottom.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render.hpp"

namespace qv::platform {

// Decodes a PNG, JPEG or WebP file, told apart by its first bytes. When the file is
// missing or damaged, prints one line naming it and the reason, and returns nothing.
std::optional<RgbaImage> loadImage(const std::filesystem::path& file);

// The same for bytes already in memory; `name` is only used in the message.
std::optional<RgbaImage> decodeImage(std::span<const uint8_t> bytes, const std::string& name);

// Whether the file is a PNG, JPEG or WebP that decodes whole. Quiet: for callers
// that say for themselves what they do with a file that does not.
// A file larger than `maxBytes` is not read and does not.
bool decodesWhole(const std::filesystem::path& file, size_t maxBytes);

// Encoders. They return nothing (and print why) only for an empty image.
std::optional<std::vector<uint8_t>> encodePng(const RgbaImage& image);
// `quality` runs from 0 (smallest) to 1 (best). Transparent parts come out
// as if drawn over black.
std::optional<std::vector<uint8_t>> encodeJpeg(const RgbaImage& image, float quality);

// Encodes as PNG and writes the file; false (with a printed line) on failure.
bool writePng(const RgbaImage& image, const std::filesystem::path& file);

}  // namespace qv::platform
