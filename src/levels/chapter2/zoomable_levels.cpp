#include "chapter2.hpp"

namespace qv::levels {

void defineZoomables2(const std::shared_ptr<Kit>& /*kit*/) {}

}  // namespace qv::levels
