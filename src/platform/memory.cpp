#include "memory.hpp"

#include <malloc.h>

namespace qv::platform {

void returnLargeBlocksAtOnce() {
  // Setting the threshold also stops the allocator from raising it after each
  // large free, which is what keeps freed pictures resident.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

}  // namespace qv::platform
