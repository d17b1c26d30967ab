#include "chapter2.hpp"

namespace qv::levels {

void defineEarthLevels(const std::shared_ptr<Kit>& /*kit*/) {}

}  // namespace qv::levels
