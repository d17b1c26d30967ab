#include "pictures.hpp"

std::vector<art::Recipe> levelPicturesEarth() { return {}; }
