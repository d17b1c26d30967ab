// The progress store: the file form, what reads back as what, and what
// survives a crash, a full disk or a folder it may not write to.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include "core/store.hpp"

namespace qv::core {
namespace {
namespace fs = std::filesystem;

// Each test gets a folder of its own, removed afterwards. The handlers made by open() share one
// Files and report into `lines`, which only the tests themselves clear.
struct StoreTest : ::testing::Test {
  fs::path dir;
  std::unique_ptr<Files> files;
  std::vector<std::string> lines;

  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so the pattern has to be a named, writable string
    // and not a temporary or a literal.
    std::string pattern = (fs::temp_directory_path() / "store-test-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    files = std::make_unique<Files>(dir, dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // The returned handler starts with nothing cached, so what it reads first has come from the
  // disk. Its log captures the fixture and must not outlive it.
  FileHandler open() {  // a new run over the same folder
    FileHandler s(*files);
    s.log = [this](const std::string& l) { lines.push_back(l); };
    return s;
  }
  // A missing file gives "" just as an empty one does, so a check against "" cannot tell the two
  // apart.
  std::string file(const std::string& key) {
    std::ifstream in(dir / (key + ".txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void write(const std::string& key, const std::string& text) { std::ofstream(dir / (key + ".txt")) << text; }
};

TEST_F(StoreTest, ANumberComesBackAsANumberThisRunAndAsTextAfterARestart) {
  open().setValue("ask_review", 1.0);
  EXPECT_EQ(file("ask_review"), "1");
  auto s = open();
  s.setValue("ask_review", 1.0);
  EXPECT_EQ(s.getValue("ask_review", "0"), Value(1.0));
  // A third handler reads while `s` is still alive: the number type lives only in the cache of the
  // handler that set it, and the file holds plain text.
  Value after = open().getValue("ask_review", "0");
  EXPECT_EQ(after, Value(std::string("1")));
  EXPECT_EQ(toNumber(after), 1);
}

TEST_F(StoreTest, TextForms) {
  struct {
    Value v;
    const char* text;
  } cases[] = {{true, "true"},
               {false, "false"},
               {100.0, "100"},
               {0.0, "0"},
               {-1.0, "-1"},
               {0.1, "0.1"},
               {1.0 / 3, "0.33333333333333"},
               {std::string(" a\nb"), " a\nb"}};
  auto s = open();
  for (auto& c : cases) {
    s.setValue("k", c.v);
    EXPECT_EQ(file("k"), c.text);
  }
}

TEST_F(StoreTest, OnlyTheExactTextsTrueAndFalseReadAsBooleansAndOnlyTheEndIsTrimmed) {
  write("a", "true\r\n\n");
  write("b", "TRUE");
  write("c", " x\ny\r\n");
  write("empty", "");
  auto s = open();
  EXPECT_EQ(s.getValue("a", "false"), Value(true));
  EXPECT_EQ(s.getValue("b", "false"), Value(std::string("TRUE")));
  EXPECT_EQ(s.getValue("c", "z"), Value(std::string(" x\ny")));
  EXPECT_EQ(s.getValue("empty", "default"), Value(std::string("")));  // present, so no default
}

TEST_F(StoreTest, AMissingKeyIsCreatedWithItsDefaultAndReadOnlyOnce) {
  auto s = open();
  // The default is the text "false" yet comes back as a boolean, so a default is read by the same
  // rule as a file's text.
  EXPECT_EQ(s.getValue("skip_to_2", "false"), Value(false));
  EXPECT_EQ(file("skip_to_2"), "false");
  EXPECT_EQ(s.getValue("4_26_1", false), Value(false));
  EXPECT_EQ(file("4_26_1"), "false");
  write("skip_to_2", "true");  // changed behind its back: the cache holds
  EXPECT_EQ(s.getValue("skip_to_2", "false"), Value(false));
}

TEST_F(StoreTest, AWriteReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
  auto s = open();
  // The second value is shorter on purpose: written over the first without truncating, it would
  // leave the old tail behind the 7.
  s.setValue("lastSub", std::string("a much longer value than the next"));
  s.setValue("lastSub", 7.0);
  EXPECT_EQ(file("lastSub"), "7");
  for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().extension(), ".txt") << e.path();
}

TEST_F(StoreTest, AKillBetweenWriteAndRenameLeavesTheOldValueWhole) {
  open().setValue("lastSub", 12.0);
  // What a crash after the temporary was written but before the rename leaves behind:
  std::ofstream(dir / "lastSub.txt.tmp") << "2";
  // The old value 12, the stray 2 and the default 1 all differ, so the result shows which of them
  // was used.
  EXPECT_EQ(open().getValue("lastSub", 1.0), Value(std::string("12")));
  open().setValue("lastSub", 3.0);  // the next write replaces the stale temporary
  EXPECT_EQ(file("lastSub"), "3");
}

TEST_F(StoreTest, AFolderItCannotWriteKeepsTheValueForTheRunAndSaysSo) {
  std::ofstream(dir / "plainfile") << "";
  // A folder that is not there, and one that is a file (root may write anywhere else).
  for (fs::path folder : {dir / "gone" / "deeper", dir / "plainfile"}) {
    // The list is shared by both rounds, and the count below is for one folder alone.
    lines.clear();
    Files unwritable(folder, dir);
    FileHandler s(unwritable);
    s.log = [this](const std::string& l) { lines.push_back(l); };
    s.setValue("vol_sound", 20.0);
    EXPECT_EQ(s.getValue("vol_sound", 100.0), Value(20.0)) << folder;
    // The one line comes from the failed write. The read is answered from memory and adds none.
    EXPECT_EQ(lines.size(), 1u) << folder;
  }
}

TEST_F(StoreTest, KeysThatAreNoFileNamesNeverReachTheDisk) {
  auto s = open();
  s.setValue("../escape", std::string("x"));
  s.setValue("a/b", std::string("x"));
  EXPECT_EQ(s.getValue("../escape", "d"), Value(std::string("x")));
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.txt"));
  EXPECT_TRUE(fs::is_empty(dir));
  // One line for each refused write. Reading "../escape" back finds the value in memory and
  // reports nothing.
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(StoreTest, ADamagedNumberIsSaidOnceAndItsDefaultStandsForIt) {
  struct {
    const char* stored;
    // A third member of false admits fractions, as 0.25 in {0, 1, false} shows further down. Left
    // out, it asks for a whole number, so 2.5 is refused although it lies between 1 and 26.
    FileHandler::Range range;
  } cases[] = {{"\x01\xff\x7fjunk", {0, 100, false}},
               {"250", {0, 100, false}},
               {"-4", {0, 1e9}},
               {"2.5", {1, 26}},
               {"nan", {0, 100, false}},
               {"", {1, 4}}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.stored);
    write("key", c.stored);
    lines.clear();
    auto s = open();
    // The default is returned as given, without a range check: in the last case 7 comes back
    // although the range is 1 to 4.
    EXPECT_EQ(s.getNumber("key", 7, c.range), 7);
    EXPECT_EQ(s.getNumber("key", 7, c.range), 7);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(file("key"), c.stored);  // left for the game's next write to replace
  }
  write("key", "12");
  EXPECT_EQ(open().getNumber("key", 7, {1, 26}), 12);
  write("key", "0.25");
  EXPECT_EQ(open().getNumber("key", 7, {0, 1, false}), 0.25);
}

TEST_F(StoreTest, AKeyThatIsNoPlainFileIsNeitherWaitedOnNorReadNorReplacedOnRead) {
  ASSERT_EQ(::mkfifo((dir / "lastSub.txt").c_str(), 0644), 0);  // would block a plain read for ever
  fs::create_directory(dir / "lastSection.txt");
  // One byte over the limit, so the size alone is enough to refuse it.
  write("vol_music", std::string(FileHandler::kMaxValueBytes + 1, '7'));
  auto s = open();
  EXPECT_EQ(s.getValue("lastSub", 1.0), Value(1.0));
  EXPECT_EQ(s.getValue("lastSection", 1.0), Value(1.0));
  EXPECT_EQ(s.getNumber("vol_music", 100, {0, 100, false}), 100);
  EXPECT_EQ(lines.size(), 3u);
  // A missing key would be created with its default on reading. Here the name is taken, and the
  // read must leave the pipe in place.
  EXPECT_EQ(fs::status(dir / "lastSub.txt").type(), fs::file_type::fifo);
  s.setValue("lastSub", 4.0);  // a write replaces it with the value
  EXPECT_EQ(open().getValue("lastSub", 1.0), Value(std::string("4")));
}

TEST_F(StoreTest, LeftoversOfInterruptedWritesAreRemovedAtStartUp) {
  write("lastSub", "12");
  for (const char* name : {"lastSub.txt.tmp", "vol_music.txt.tmp", "ss1800000000-320-480-.jpg", "notes.tmp"})
    std::ofstream(dir / name) << "x";
  open().removeLeftovers();
  std::set<std::string> left;
  for (auto& e : fs::directory_iterator(dir)) left.insert(e.path().filename().string());
  // Only names ending in ".txt.tmp" go. "notes.tmp" shows that ".tmp" alone is not enough, and the
  // finished value stays.
  EXPECT_EQ(left, (std::set<std::string>{"lastSub.txt", "ss1800000000-320-480-.jpg", "notes.tmp"}));
}

}  // namespace
}  // namespace qv::core
