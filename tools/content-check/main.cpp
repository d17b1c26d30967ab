// Checks content files the way the game reads them, so that a broken entry fails the build
// instead of a level. Usage: quorvane-content-check content/chapter1.toml [content/chapter2.toml ...]
// With all four chapters given, it also checks the totals of the whole game.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <set>

#include "content/load.hpp"
#include "content/validate.hpp"

int main(int argc, char** argv) {
  CLI::App app{"Checks the game's content files"};
  std::vector<std::string> files;
  app.add_option("files", files, "content/chapter<N>.toml files")->required();
  CLI11_PARSE(app, argc, argv);

  std::vector<std::string> faults;
  std::vector<qv::content::Chapter> chapters;
  for (const std::string& file : files) {
    qv::content::Loaded loaded = qv::content::loadChapter(file, file);
    faults.insert(faults.end(), loaded.faults.begin(), loaded.faults.end());
    if (loaded.chapter) chapters.push_back(std::move(*loaded.chapter));
  }
  std::ranges::sort(chapters, {}, &qv::content::Chapter::number);
  std::set<int> numbers;
  for (const auto& chapter : chapters) numbers.insert(chapter.number);
  if (numbers == std::set<int>{1, 2, 3, 4} && chapters.size() == 4)
    for (std::string& fault : qv::content::validateGame(chapters)) faults.push_back("content: " + fault);

  for (const std::string& fault : faults) std::cerr << fault << '\n';
  return faults.empty() ? 0 : 1;
}
