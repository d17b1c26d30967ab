#include "pictures.hpp"

std::vector<art::Recipe> levelPicturesOpening() { return {}; }
