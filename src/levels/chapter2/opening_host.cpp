#include "chapter2.hpp"

namespace qv::levels {

void defineOpeningHost(const std::shared_ptr<Kit>& /*kit*/) {}

}  // namespace qv::levels
