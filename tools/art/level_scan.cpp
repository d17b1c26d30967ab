#include "pictures.hpp"

std::vector<art::Recipe> levelPicturesScan() { return {}; }
