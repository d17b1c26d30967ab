#pragma once
// A recipe makes one or more files of the asset tree. The builder runs each
// recipe whose key has changed since the last build, many at a time.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kit.hpp"

namespace art {

struct Recipe {
  std::string name;                  // shown in the build log
  std::vector<std::string> outputs;  // paths below the asset root
  std::string key;                   // everything the outputs depend on (e.g. the SVG text)
  std::function<void(const std::filesystem::path& assetRoot)> build;
};

enum class Format { Png, Jpeg };

// A picture of `width` x `height` canvas points drawn from SVG whose viewBox is
// 0 0 width height. Writes the plain file and, when `variants` is set, the
// "@2x" and "@4x" files at two and four times the pixel size.
Recipe picture(std::string path, double width, double height, std::string svg, Format format = Format::Png,
               bool variants = true);
// The same, for a picture drawn with the kit.
Recipe picture(std::string path, const svg::Picture& drawing, Format format = Format::Png, bool variants = true);

// Every recipe of the game, gathered from the files that define them.
std::vector<Recipe> allRecipes();

}  // namespace art
