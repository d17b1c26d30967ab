// Fails the asset build when the retro face's grid is damaged or lacks a
// character the content uses. Usage: qv_retro_check retro.txt
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/fonts_retro.hpp"

namespace {

using qv::platform::fonts::RetroFace;

// Printable ASCII, then what the content's texts use beyond it, then the
// sixteen station glyphs.
std::vector<char32_t> requiredCharacters() {
  std::vector<char32_t> required;
  for (char32_t c = 0x20; c <= 0x7E; ++c) required.push_back(c);
  for (char32_t c : std::u32string_view(U"•Çéèäöüß–—…’“”°×←→↑↓█▒░")) required.push_back(c);
  for (char32_t c = 0xE000; c <= 0xE00F; ++c) required.push_back(c);
  required.push_back(0xE120);  // the cursor at the end of the code screen's glyph row
  return required;
}

int widthInCells(char32_t c) { return c == U'Ç' ? 2 : 1; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qv_retro_check retro.txt\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    const RetroFace face = RetroFace::parse(text.str(), argv[1]);
    int faults = 0;
    for (char32_t c : requiredCharacters()) {
      const auto* glyph = face.find(c);
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      if (!glyph) {
        std::cerr << argv[1] << ": " << code << " is missing\n";
        ++faults;
      } else if (glyph->cells != widthInCells(c)) {
        std::cerr << argv[1] << ": " << code << " is " << glyph->cells << " cells wide, wants " << widthInCells(c)
                  << "\n";
        ++faults;
      }
    }
    return faults == 0 ? 0 : 1;
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}
