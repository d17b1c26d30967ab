#include "chapter2.hpp"

namespace qv::levels {

void defineLetterHost(const std::shared_ptr<Kit>& /*kit*/) {}

}  // namespace qv::levels
