#include "pictures.hpp"

std::vector<art::Recipe> levelPicturesInstruments() { return {}; }
