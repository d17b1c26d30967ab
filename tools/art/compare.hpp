#pragma once
// Two built asset trees set side by side, file by file: pictures pixel by
// pixel, any other file byte by byte. The builder's own bookkeeping (files
// whose names start with a dot) is left out.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct FileDifference {
  enum class Kind {
    OnlyInFirst,
    OnlyInSecond,
    Size,    // pictures of different sizes
    Pixels,  // pictures of one size whose pixels differ
    Bytes,   // other files whose bytes differ
    Unreadable,
  };
  std::string path;  // below both roots, with forward slashes
  Kind kind;
  long pixels = 0;   // for Pixels: how many pixels differ in any channel
  int largest = 0;   // for Pixels: the largest difference of one channel, 0 to 255
  std::string note;  // for Size and Unreadable: what was found
  double mean = 0;   // for Pixels: the mean difference of a channel over the whole picture
};

struct TreeComparison {
  std::size_t compared = 0;                 // files found in both trees
  std::vector<FileDifference> differences;  // in path order
};

// Pixels are compared premultiplied, as the game composites them. A picture
// is matched by its name without the extension, so that "a.png" in one tree
// is compared with "a.webp" in the other; its difference then names both.
TreeComparison compareTrees(const std::filesystem::path& first, const std::filesystem::path& second);

// One line for each difference, then a summary line.
std::string report(const TreeComparison& comparison, std::string_view firstName, std::string_view secondName);

}  // namespace art
