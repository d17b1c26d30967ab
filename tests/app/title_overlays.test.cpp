// The title's overlays through the driver: settings with its volumes and
// share buttons, and the credits, rate and more pages over it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "driven_game.hpp"

namespace qv {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Where the settings overlay's controls stand on the canvas.
constexpr float kMusicY = 58, kSoundY = 106, kShareY = 188, kBandY = 280;
// The sliders stand right of their printed boxes, the two centred together.
constexpr float kTrackLeft = 81.5f, kTrackMiddle = 175.5f, kTrackRight = 269.5f;  // values 0, 50 and 100
// The point that opens the settings on the title also goes back from a page or from the settings,
// so what this tap does depends on what is on show.
const char* const kBack = "tap 160 355";

// SetUp makes just the folder. A test calls launch itself, because the build and the refused
// schemes vary, and until then drive is null and the helpers that go through it can't be used.
struct TitleOverlays : ::testing::Test {
  std::unique_ptr<drive::Harness> drive;
  fs::path data;

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "overlays-test-XXXXXX").string();
    data = ::mkdtemp(pattern.data());
  }
  void TearDown() override {
    // The harness goes before its folder, so that no running game is left over deleted files.
    drive.reset();
    fs::remove_all(data);
  }
  // Starts the game over an emptied folder, so volumes stored by an earlier launch in the same
  // test don't carry over. The test that compares recordings and the one that changes builds both
  // rely on this.
  void launch(std::string build = "android", std::vector<std::string> refuse = {}) {
    drive.reset();
    fs::remove_all(data);
    fs::create_directories(data);
    drive::Options o;
    o.data = data;
    o.build = std::move(build);
    o.refuse = std::move(refuse);
    drive = std::make_unique<drive::Harness>(o);
    run("wait 3000");
    run("state");  // forget what the start played
  }
  json run(const std::string& line) { return runChecked(*drive, line); }
  // The default wait gives a page time to open or close. Sounds and opened links stay listed until
  // the next "state", so a test may wait first and read them afterwards.
  void tap(float x, float y, int waitMs = 700) {
    run("tap " + std::to_string(x) + " " + std::to_string(y));
    run("wait " + std::to_string(waitMs));
  }
  // Works from the title alone. The closing "state" drops the sound of this tap, so the next one
  // lists just what the test itself caused.
  void openSettings() {
    tap(160, 355, 1100);
    run("state");
  }
  // Every visible picture: the image and its centre, size, alpha and rotation.
  json pictures() { return run("objects")["objects"]; }
  // An object without an image, such as a text, counts as an empty name here instead of throwing.
  bool shows(const std::string& image) {
    for (auto& o : pictures())
      if (o.value("image", "") == image) return true;
    return false;
  }
  // A key that has no file reads as an empty string, so a missing value shows up as a failed
  // comparison.
  std::string file(const std::string& key) {
    std::ifstream in(data / (key + ".txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  const core::WebLinks& web() { return drive->game().config.web; }
  float volume(int channel) { return drive->engine().mixer().volume(channel); }
};

// What the player hears, as 16-bit samples.
std::vector<int16_t> samples(const fs::path& wav) {
  // A plain PCM WAV starts with 44 bytes of header and then holds two bytes a sample, so a file of
  // 1044 bytes gives 500 samples.
  std::ifstream in(wav, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<int16_t> out((bytes.size() - 44) / 2);
  std::memcpy(out.data(), bytes.data() + 44, out.size() * 2);
  return out;
}

TEST_F(TitleOverlays, EachPageOpensOverTheSettingsAndClosesBackToThemWithItsSounds) {
  launch();
  openSettings();
  ASSERT_TRUE(shows("images/back_black.png"));
  ASSERT_FALSE(shows("images/settings.png"));  // the title has faded out

  struct Page {
    float x;
    const char* image;
  };
  for (Page page :
       {Page{80, "images/creditstext.png"}, Page{160, "images/ratetext.png"}, Page{240, "images/moretext.png"}}) {
    SCOPED_TRACE(page.image);
    tap(page.x, kBandY);
    // json({...}) around one string is an array of one, so this asks for that sound and no second
    // one.
    EXPECT_EQ(run("state")["effects"], json({"sounds/effect_clickForward.mp3"}));
    EXPECT_TRUE(shows(page.image));
    run(kBack);
    run("wait 600");
    EXPECT_EQ(run("state")["effects"], json({"sounds/effect_clickBack.mp3"}));
    EXPECT_FALSE(shows(page.image));
    EXPECT_TRUE(shows("images/back_black.png"));  // the settings, as they were
    EXPECT_TRUE(shows("images/btnfb.png"));
  }

  // The pages are closed by now, so this tap leaves the settings themselves. The check for the
  // back button comes before any wait, because the overlay must vanish without a fade.
  run(kBack);
  EXPECT_EQ(run("state")["effects"], json({"sounds/effect_clickBack.mp3"}));
  EXPECT_FALSE(shows("images/back_black.png"));  // gone at once
  run("wait 600");
  for (auto& o : pictures()) {
    std::string image = o.value("image", "");
    EXPECT_EQ(image.find("slidersheet"), std::string::npos);
    if (image == "images/start_button.png") {
      EXPECT_EQ(o["alpha"], 1.0);
      EXPECT_LT(std::abs(o["rotation"].get<double>()), 15);  // the spin started again from 0
    }
  }
  EXPECT_TRUE(shows("images/settings.png"));
}

TEST_F(TitleOverlays, TheSlidersSetTheirChannelsWhileDraggedAndAreStoredWhenLetGo) {
  launch();
  openSettings();
  ASSERT_EQ(file("vol_music"), "100");
  run("down 1 " + std::to_string(kTrackRight) + " " + std::to_string(kMusicY));
  run("move 1 " + std::to_string(kTrackMiddle) + " " + std::to_string(kMusicY));
  // The middle lies 94 points along a track of 188, which is value 50 and volume 0.5. Channels 1
  // and 3 carry music, channel 5 a sound, which must stay at full.
  EXPECT_FLOAT_EQ(volume(3), 0.5f);  // the title music follows at once
  EXPECT_FLOAT_EQ(volume(1), 0.5f);
  EXPECT_FLOAT_EQ(volume(5), 1.0f);
  EXPECT_EQ(file("vol_music"), "100");  // not yet stored
  run("up 1 " + std::to_string(kTrackMiddle) + " " + std::to_string(kMusicY));
  EXPECT_EQ(file("vol_music"), "50");

  run("down 2 " + std::to_string(kTrackRight) + " " + std::to_string(kSoundY));
  // The finger ends 30 points left of the track, so this also shows that the value stops at 0.
  run("move 2 " + std::to_string(kTrackLeft - 30) + " " + std::to_string(kSoundY));
  EXPECT_FLOAT_EQ(volume(5), 0.0f);
  EXPECT_FLOAT_EQ(volume(32), 0.0f);
  EXPECT_FLOAT_EQ(volume(4), 0.5f);  // the music never follows the sound slider
  EXPECT_EQ(file("vol_sound"), "100");
  run("up 2 " + std::to_string(kTrackLeft - 30) + " " + std::to_string(kSoundY));
  EXPECT_EQ(file("vol_sound"), "0");

  // Opened again, the settings show the stored volumes.
  run(kBack);
  run("wait 1000");
  openSettings();
  // Width 35 picks the handles out of the pictures cut from the slider sheets. The count matters:
  // with no handle found, the position check inside the loop would pass without testing anything.
  int handles = 0;
  for (auto& o : pictures())
    if (o.value("image", "").starts_with("images/slidersheet") && o["w"] == 35.0) {
      ++handles;
      EXPECT_NEAR(o["x"].get<double>(), o["image"] == "images/slidersheet.png" ? kTrackMiddle : kTrackLeft, 0.5);
    }
  EXPECT_EQ(handles, 2);
}

// Three runs alike but for the sliders, each sharing once (the share plays an
// effect): with the sounds at 0 the effect is silent, and the title music
// plays exactly at its volume.
TEST_F(TitleOverlays, ASoundVolumeOfZeroSilencesTheEffectsWhileTheMusicPlaysAtItsOwn) {
  auto hear = [&](float musicX, float soundX, const std::string& name) {
    launch();
    openSettings();
    run("drag " + std::to_string(kTrackRight) + " " + std::to_string(kMusicY) + " " + std::to_string(musicX) + " " +
        std::to_string(kMusicY) + " 200");
    run("drag " + std::to_string(kTrackRight) + " " + std::to_string(kSoundY) + " " + std::to_string(soundX) + " " +
        std::to_string(kSoundY) + " 200");
    // Sent through run because tap would wait, and part of the effect would have played before the
    // listening starts.
    run("tap 67 " + std::to_string(kShareY));
    EXPECT_EQ(run("state")["effects"], json({"sounds/effect_clickForward.mp3"}));
    fs::path wav = fs::temp_directory_path() / (name + ".wav");
    run("listen 400 " + wav.string());
    auto s = samples(wav);
    fs::remove(wav);
    return s;
  };
  // The music is at 50 in the first run and at 100 in the other two; the sounds are at 0 except in
  // the last. Ends 30 points beyond the track stand for exactly 0 and 100.
  auto halfMusic = hear(kTrackMiddle, kTrackLeft - 30, "overlays-half");
  auto fullMusic = hear(kTrackRight + 30, kTrackLeft - 30, "overlays-full");
  auto withSound = hear(kTrackRight + 30, kTrackRight + 30, "overlays-sound");
  // The loop below indexes all three recordings by the length of one, so unequal lengths must end
  // the test here.
  ASSERT_EQ(halfMusic.size(), fullMusic.size());
  ASSERT_EQ(withSound.size(), fullMusic.size());

  // The loudest sample guards the half-level check, which two silent recordings would pass as
  // well.
  double loud = 0;
  size_t offHalf = 0, offSound = 0;
  for (size_t i = 0; i < fullMusic.size(); ++i) {
    loud = std::max(loud, std::abs(double(fullMusic[i])));
    // One step of tolerance covers rounding: a full sample of 1001 halves to 500.5, and 500 or 501
    // will do.
    if (std::abs(halfMusic[i] - fullMusic[i] / 2.0) > 1) ++offHalf;
    if (withSound[i] != fullMusic[i]) ++offSound;
  }
  EXPECT_GT(loud, 500);        // the music is heard
  EXPECT_EQ(offHalf, 0u);      // at half its level, and nothing else with it
  EXPECT_GT(offSound, 1000u);  // with the sounds up, the effect is heard over it
}

TEST_F(TitleOverlays, TheShareButtonsSendTheGameByEachWay) {
  launch();
  openSettings();
  const std::string download = web().site + "/download";
  // Text messages and mail show the address without its scheme: for one starting with https, the
  // first 8 characters go. The configured site must carry a scheme for this to cut in the right
  // place.
  const std::string bare = download.substr(download.find("://") + 3);
  const std::string image = "[social/The_Quorvane.png";
  EXPECT_TRUE(fs::exists(drive::defaultAssetRoot() / "social/The_Quorvane.png"));
  struct Share {
    float x;
    std::string opened;
  };
  for (const Share& share : {
           Share{67, "share to facebook:  " + image + "] " + download},
           Share{129, "share to twitter: Can you solve #TheQuorvane? " + image + "] " + download},
           Share{191, "mail:  | Can you solve The Quorvane? | Can you solve The Quorvane? " + bare + " " + image +
                          " image/png]"},
           Share{253, "sms: Can you solve The Quorvane? " + bare},
       }) {
    SCOPED_TRACE(share.opened);
    tap(share.x, kShareY, 100);
    json s = run("state");
    EXPECT_EQ(s["opened"], json({share.opened}));
    EXPECT_EQ(s["effects"], json({"sounds/effect_clickForward.mp3"}));
  }
}

TEST_F(TitleOverlays, ThePagesButtonsOpenTheirLinksAndMail) {
  launch();
  openSettings();
  const auto& links = drive->game().links;
  // Measured from the bottom of the screen, so it is known once a game is running.
  const float linksY = drive->game().geometry.bottom - 50;
  // door is the x of the settings button that opens the page; x and y are then pressed on that
  // page. Both can lie on the same band, as page buttons take the place of the settings' own.
  struct Press {
    float door, x, y;
    std::string opened;
    bool sound;
  };
  for (const Press& p : {
           Press{80, 104, linksY, web().site + "/credits", false},
           Press{80, 216, linksY, web().site + "/privacy", false},
           Press{160, 78, kBandY, links.reviewLink, true},
           Press{160, 130, kBandY, web().social, false},
           Press{160, 212, kBandY, "mail: " + web().contact + " | The Quorvane | ", true},
           Press{240, 160, kBandY - 80, links.vorlasseLink, true},
           Press{240, 160, kBandY, links.companionLink, true},
       }) {
    SCOPED_TRACE(p.opened);
    tap(p.door, kBandY);
    // Drops the click of the opening page, so the count below covers the pressed button alone.
    run("state");
    tap(p.x, p.y, 100);
    json s = run("state");
    EXPECT_EQ(s["opened"], json({p.opened}));
    EXPECT_EQ(s["effects"].size(), p.sound ? 1u : 0u);
    run(kBack);
    run("wait 600");
  }
}

TEST_F(TitleOverlays, OnIosTheSocialButtonTriesTheAppAndFallsBackOnTheWebPage) {
  struct Case {
    std::string build;
    std::vector<std::string> refuse;
    std::vector<std::string> opened;
  };
  launch();
  // A copy, because web() refers into the running game and launch replaces that game for every
  // case.
  const core::WebLinks w = web();
  const std::string scheme = w.socialApp.substr(0, w.socialApp.find(':'));
  for (const Case& c : {
           Case{"ios", {}, {w.socialApp}},
           Case{"ios", {scheme}, {"refused: " + w.socialApp, w.social}},
           Case{"android", {scheme}, {w.social}},
       }) {
    SCOPED_TRACE(c.build + (c.refuse.empty() ? "" : ", refusing " + scheme));
    launch(c.build, c.refuse);
    openSettings();
    tap(160, kBandY);
    run("state");
    tap(130, kBandY, 100);
    EXPECT_EQ(run("state")["opened"], json(c.opened));
  }
}

}  // namespace
}  // namespace qv
