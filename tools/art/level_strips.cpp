#include "pictures.hpp"

std::vector<art::Recipe> levelPicturesStrips() { return {}; }
