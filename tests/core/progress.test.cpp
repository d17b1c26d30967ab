// Progress over the store: the keys it keeps, that reading writes nothing,
// and how a damaged or missing value reads.
#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "core/progress.hpp"

namespace qv::core {
namespace {
namespace fs = std::filesystem;

// Members are built in the order they are declared, and each needs the one above it: directory,
// files, store, progress. Keep that order. GoogleTest makes a new fixture object for each test, so
// each gets its own directory.
struct ProgressTest : ::testing::Test {
  fs::path dir = [] {
    // mkdtemp writes the unique name over the X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "progress-test-XXXXXX").string();
    return fs::path(::mkdtemp(pattern.data()));
  }();
  Files files{dir, dir};
  FileHandler store{files};
  Progress progress{store};

  void TearDown() override { fs::remove_all(dir); }
  // Reads the file directly, past the store. A missing file gives an empty string, the same as an
  // empty file.
  std::string file(const std::string& key) {
    std::ifstream in(dir / (key + ".txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // next line runs.
  void write(const std::string& key, const std::string& text) { std::ofstream(dir / (key + ".txt")) << text; }
  bool empty() const { return fs::is_empty(dir); }
};

TEST_F(ProgressTest, ReadingAFreshStoreWritesNothing) {
  EXPECT_FALSE(progress.reached({1, 7}));
  EXPECT_EQ(progress.resumePoint(), (LevelId{1, 1}));
  EXPECT_TRUE(progress.gateStands(2));
  EXPECT_TRUE(empty());
}

TEST_F(ProgressTest, WritesTheStoresKeysInTheirTextForm) {
  progress.markReached({1, 7});
  progress.setResumePoint({2, 14});
  progress.skipGate(3);
  EXPECT_EQ(file("unlocked_1_7"), "true");
  EXPECT_EQ(file("lastSection"), "2");
  EXPECT_EQ(file("lastSub"), "14");
  EXPECT_EQ(file("skip_to_3"), "true");
  // A second Progress over the same store must see the same values, so they cannot live in the
  // first object alone.
  Progress again{store};
  EXPECT_TRUE(again.reached({1, 7}));
  EXPECT_EQ(again.resumePoint(), (LevelId{2, 14}));
  EXPECT_FALSE(again.gateStands(3));
}

TEST_F(ProgressTest, AGateStandsUntilThePreviousChapterEndsOrThePlayerSkipsIt) {
  struct Case {
    const char *reachedEnd, *skipped;
    bool stands;
  };
  // A null pointer means the file is not written at all. The gate to chapter 2 falls when either
  // key holds something other than "false", even garbled text.
  const Case cases[] = {{nullptr, nullptr, true},
                        {"false", "false", true},
                        {"true", nullptr, false},
                        {nullptr, "true", false},
                        {"garbled", nullptr, false}};
  for (const Case& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The files change behind the store's back, so each case gets a new one that cannot remember
    // the last.
    FileHandler fresh{files};
    if (c.reachedEnd) write("unlocked_1_26", c.reachedEnd);
    if (c.skipped) write("skip_to_2", c.skipped);
    EXPECT_EQ(Progress{fresh}.gateStands(2), c.stands)
        << (c.reachedEnd ? c.reachedEnd : "-") << " " << (c.skipped ? c.skipped : "-");
  }
}

TEST_F(ProgressTest, ADamagedResumePointReadsAsItsDefaultAndStaysOnDisk) {
  // 9 is a number but not a usable chapter, and x is no number; both must survive the reading.
  write("lastSection", "9");
  write("lastSub", "x");
  EXPECT_EQ(progress.resumePoint(), (LevelId{1, 1}));
  EXPECT_EQ(file("lastSection"), "9");
  EXPECT_EQ(file("lastSub"), "x");
}

TEST_F(ProgressTest, TheFirstLaunchDefaultsMarkTheFirstTwoChaptersUnreached) {
  progress.writeFirstLaunchDefaults();
  EXPECT_EQ(file("unlocked_1_1"), "false");
  EXPECT_EQ(file("unlocked_2_26"), "false");
  EXPECT_FALSE(fs::exists(dir / "unlocked_3_1.txt"));
  write("unlocked_1_7", "true");  // a later launch keeps what was reached
  // A new store stands for the later launch and meets the changed file with nothing read before.
  FileHandler later{files};
  Progress{later}.writeFirstLaunchDefaults();
  EXPECT_EQ(file("unlocked_1_7"), "true");
}

}  // namespace
}  // namespace qv::core
