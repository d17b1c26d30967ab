#include "title.hpp"
#include "pictures.hpp"

std::vector<art::Recipe> titlePictures() {
  using namespace art::title;
  // The slowest first, so that the pool is never left waiting on one of them.
  std::vector<art::Recipe> all = nightSkies();
  for (auto family : {logoSheets(), makerPictures()}) all.insert(all.end(), family.begin(), family.end());
  all.push_back(theWord());
  all.push_back(quorvaneWord());
  return all;
}
