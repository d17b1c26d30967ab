#include "pictures.hpp"

std::vector<art::Recipe> levelPicturesLoop() { return {}; }
