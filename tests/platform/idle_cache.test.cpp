// The caches of made textures: what goes idle goes, and past the size limit
// the least recently used go first.
#include "platform/gl_idle_cache.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace qv::platform {
namespace {

TEST(IdleCache, PastItsSizeTheLeastRecentlyUsedGoAndAnIdleOneGoesAnyway) {
  IdleCache<int> cache(std::chrono::hours(1), 10);
  cache.insert("a", 1, 4);
  cache.insert("b", 2, 4);
  cache.insert("c", 3, 4);       // 12 > 10
  ASSERT_TRUE(cache.find("a"));  // a is now the most recently used
  cache.sweep();
  EXPECT_TRUE(cache.find("a"));
  EXPECT_FALSE(cache.find("b"));
  EXPECT_TRUE(cache.find("c"));
  cache.insert("c", 4, 2);  // made again, smaller: 6, within the limit
  cache.insert("d", 5, 4);
  cache.sweep();
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(*cache.find("c"), 4);

  IdleCache<int> idle(std::chrono::milliseconds(1));
  idle.insert("x", 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  idle.sweep();
  EXPECT_EQ(idle.size(), 0u);
}

}  // namespace
}  // namespace qv::platform
