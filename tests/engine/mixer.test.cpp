/*
 * Plays synthetic clips through a Mixer and checks the samples that come out. FakeDecoders serves
 * the clips by name, and the fixture's capture callback appends what produce() yields to out, as
 * interleaved left and right floats. Mixer time moves on when a test calls run(), so a typical
 * test starts or changes a play, runs some frames and compares exact samples or completion calls.
 * A clip's samples tell either their position (ramp) or the gain applied to them (half, long).
 */
#include "engine/mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

// 735 frames in 1/60 s make 44100 a second, the rate behind the other lengths here: 100 ms is 4410
// frames.
constexpr size_t kFrame = 735;       // one 1/60 s frame
constexpr size_t kRampFrames = 128;  // the mixer's declick ramp (3 ms)

std::vector<float> constant(size_t frames, float value) { return std::vector<float>(2 * frames, value); }

// Left rises from 1/2000 by 1/2000 a frame, so a value tells its frame; right is its negative.
std::vector<float> ramp(size_t frames) {
  std::vector<float> pcm;
  for (size_t i = 0; i < frames; ++i) {
    // Counting from 1 keeps the first frame off zero, which soundingFrames() would take for
    // silence; 1000 frames end at 1000/2000 = 0.5.
    const float value = static_cast<float>(i + 1) / 2000.0f;
    pcm.insert(pcm.end(), {value, -value});
  }
  return pcm;
}

// Synthetic clips by name. Its decoders hand out at most 100 frames a read, as
// real decoders return what they have, and count how many are open.
class FakeDecoders : public AudioDecoderFactory {
 public:
  // An open decoder refers to the vector stored here instead of copying it. The map keeps that
  // vector's address when other names are added.
  void add(const std::string& path, std::vector<float> pcm) { clips_[path] = std::move(pcm); }

  std::unique_ptr<AudioDecoder> open(const std::string& path) override {
    auto clip = clips_.find(path);
    if (clip == clips_.end()) return nullptr;
    ++opened;
    return std::make_unique<Decoder>(clip->second, live);
  }

  int opened = 0;
  int live = 0;

 private:
  class Decoder : public AudioDecoder {
   public:
    Decoder(const std::vector<float>& pcm, int& live) : pcm_(pcm), live_(live) { ++live_; }
    ~Decoder() override { --live_; }
    size_t read(float* out, size_t frames) override {
      // The last term is what remains of the clip, so a read at the end returns 0. Asked for 735
      // frames at position 950 of 1000, it gives min(735, 100, 50) = 50.
      const size_t count = std::min({frames, size_t{100}, pcm_.size() / 2 - position_});
      std::copy_n(pcm_.data() + 2 * position_, 2 * count, out);
      position_ += count;
      return count;
    }
    bool rewind() override {
      position_ = 0;
      return true;
    }

   private:
    const std::vector<float>& pcm_;
    int& live_;
    size_t position_ = 0;
  };

  std::map<std::string, std::vector<float>> clips_;
};

class MixerTest : public ::testing::Test {
 protected:
  MixerTest() {
    decoders.add("ramp", ramp(1000));
    decoders.add("ramp2", ramp(1000));
    decoders.add("half", constant(1000, 0.5f));
    decoders.add("long", constant(100000, 0.5f));
    decoders.add("empty", {});
    mixer.setCapture([this](const float* frames, size_t count) { out.insert(out.end(), frames, frames + 2 * count); });
  }

  float left(size_t frame) const { return out.at(2 * frame); }
  size_t soundingFrames() const {
    size_t count = 0;
    for (size_t i = 0; i < out.size(); i += 2) count += out[i] != 0.0f;
    return count;
  }
  // The largest step between neighbouring left samples from `from` on: a click shows as a big one.
  float largestStep(size_t from) const {
    float step = 0;
    for (size_t i = from + 1; 2 * i < out.size(); ++i) step = std::max(step, std::fabs(left(i) - left(i - 1)));
    return step;
  }
  void run(size_t frames) {
    for (size_t done = 0; done < frames; done += kFrame) mixer.produce(std::min(kFrame, frames - done));
  }

  // Has to come before mixer: members are destroyed in reverse order, so it outlives the mixer and
  // any decoder the mixer still holds.
  FakeDecoders decoders;
  Mixer mixer{decoders};
  std::vector<float> out;
};

TEST_F(MixerTest, FreeChannelsLieAboveTheReservedOnesAndAreReported) {
  mixer.reserveChannels(3);
  const ClipRef effect = mixer.loadSound("long");
  // Channel 1 is asked for by number. The effects name none and start at 4, although 2 and 3 are
  // idle, because 1 to 3 are reserved.
  EXPECT_EQ(mixer.play(mixer.loadStream("long"), {.channel = 1}), 1);
  EXPECT_EQ(mixer.play(effect), 4);
  EXPECT_EQ(mixer.play(effect), 5);
  EXPECT_EQ(mixer.playingFile(4), "long");
  EXPECT_EQ(mixer.playingFile(2), std::nullopt);
  EXPECT_EQ(mixer.takeStartedEffects(), (std::vector<std::string>{"long", "long"}));
  EXPECT_TRUE(mixer.takeStartedEffects().empty());
}

TEST_F(MixerTest, NoFreeChannelGivesZero) {
  // Reserving 30 leaves 31 and 32 to be picked, so the third play finds nothing and gets 0.
  mixer.reserveChannels(30);
  const ClipRef effect = mixer.loadSound("long");
  EXPECT_EQ(mixer.play(effect), 31);
  EXPECT_EQ(mixer.play(effect), 32);
  EXPECT_EQ(mixer.play(effect), 0);
  EXPECT_EQ(mixer.play(nullptr), 0);
  EXPECT_EQ(mixer.play(effect, {.channel = 33}), 0);
  EXPECT_EQ(mixer.play(effect, {.channel = 2}), 2);  // a reserved channel, asked for by number
}

// passes is loops + 1; for -1, which loops without end, 1000 is simply more than the test runs.
struct LoopCase {
  bool stream;
  int loops;
  size_t passes;
};

class MixerLoops : public MixerTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(MixerLoops, PlaysExactlyTheGivenPassesBackToBack) {
  const auto [stream, loops, passes] = GetParam();
  const ClipRef clip = stream ? mixer.loadStream("ramp") : mixer.loadSound("ramp");
  int ends = 0;
  mixer.play(clip, {.loops = loops, .onComplete = [&](int, bool completed) { ends += completed; }});
  run(12000);
  // 12000 frames hold twelve passes of 1000, so the endless case is capped there; the others must
  // be silent after their last pass.
  ASSERT_EQ(soundingFrames(), std::min(passes, size_t{12}) * 1000);
  // Exact equality covers the seams: frame 999 is 1000/2000 and frame 1000 must be 1/2000 again,
  // with no gap or repeat.
  for (size_t frame = 0; frame < soundingFrames(); ++frame) ASSERT_EQ(left(frame), (frame % 1000 + 1) / 2000.0f);
  EXPECT_EQ(ends, passes <= 12 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(SoundsAndStreams, MixerLoops,
                         ::testing::Values(LoopCase{false, 0, 1}, LoopCase{false, 2, 3}, LoopCase{true, 0, 1},
                                           LoopCase{true, 3, 4}, LoopCase{true, -1, 1000}));

TEST_F(MixerTest, AnEmptyClipEndsEvenWhenLoopingForEver) {
  int ends = 0;
  // A clip without frames can't advance the play, so one block has to be enough to end the loop,
  // with a single callback.
  mixer.play(mixer.loadSound("empty"), {.loops = -1, .onComplete = [&](int, bool) { ++ends; }});
  run(kFrame);
  EXPECT_EQ(ends, 1);
}

TEST_F(MixerTest, TheSameFileOnTheSameChannelPlaysOnUntouched) {
  int ends = 0;
  mixer.play(mixer.loadStream("ramp"), {.channel = 1, .onComplete = [&](int, bool) { ++ends; }});
  run(300);
  // The file already plays on this channel, so the call returns the channel and leaves both the
  // position and the first play's callback alone.
  EXPECT_EQ(mixer.play(mixer.loadStream("ramp"), {.channel = 1}), 1);
  run(10);
  EXPECT_EQ(left(300), 301 / 2000.0f);  // not back at the start
  EXPECT_EQ(ends, 0);
}

TEST_F(MixerTest, VolumeScalesTheOutputAndIsKeptAfterThePlay) {
  mixer.setVolume(7, 0.5f);
  mixer.play(mixer.loadSound("half"), {.channel = 7});
  mixer.setVolume(8, 0.0f);
  mixer.play(mixer.loadSound("half"), {.channel = 8});
  run(2000);
  // Volume 0.5 on samples of 0.5 gives 0.25 from the very first frame: a volume set before the
  // play needs no ramp.
  EXPECT_EQ(left(0), 0.25f);
  EXPECT_EQ(left(999), 0.25f);
  EXPECT_EQ(left(1000), 0.0f);
  EXPECT_FALSE(mixer.isPlaying(7));
  EXPECT_EQ(mixer.volume(7), 0.5f);
  EXPECT_EQ(mixer.volume(8), 0.0f);
}

TEST_F(MixerTest, VolumePauseAndStopMoveAlongARampWithoutClicks) {
  const int channel = mixer.play(mixer.loadSound("long"));
  run(1000);
  mixer.setVolume(channel, 0.2f);
  run(1000);
  mixer.pause(channel);
  run(1000);
  EXPECT_EQ(left(2999), 0.0f);
  mixer.resume(channel);
  run(1000);
  mixer.stop(channel);
  run(1000);
  EXPECT_EQ(left(4999), 0.0f);
  // A ramp over 128 frames moves a full 0.5 by about 0.0039 a frame, while an instant change to
  // volume 0.2 would step by 0.4.
  EXPECT_LE(largestStep(0), 0.5f / kRampFrames + 1e-6f);
}

TEST_F(MixerTest, PauseKeepsThePlaceAndResumeGoesOnFromIt) {
  const int channel = mixer.play(mixer.loadSound("ramp"), {.channel = 3});
  run(200);
  mixer.pause(channel);
  run(kFrame);
  EXPECT_TRUE(mixer.isPlaying(channel));
  out.clear();
  mixer.resume(channel);
  run(kRampFrames + 1);
  // Back to full gain at the frame the pause's ramp had reached.
  EXPECT_EQ(left(kRampFrames), (200 + kRampFrames + kRampFrames + 1) / 2000.0f);
}

constexpr size_t kFadeFrames = 4410;  // 100 ms

TEST_F(MixerTest, AFadeInRisesInAStraightLineToFullVolume) {
  mixer.play(mixer.loadSound("half"), {.loops = -1, .fadeInMs = 100});
  run(2 * kFadeFrames);
  EXPECT_EQ(left(0), 0.0f);
  EXPECT_NEAR(left(kFadeFrames / 2), 0.25f, 1e-4f);
  EXPECT_EQ(left(kFadeFrames), 0.5f);
  for (size_t i = 1; i <= kFadeFrames; ++i) ASSERT_GE(left(i), left(i - 1));
}

TEST_F(MixerTest, AFadeOutFallsToSilenceThenStopsAndKeepsTheVolume) {
  bool completed = true;
  mixer.setVolume(6, 0.8f);
  mixer.play(mixer.loadSound("half"), {.channel = 6, .loops = -1, .onComplete = [&](int, bool c) { completed = c; }});
  run(kFrame);
  out.clear();
  mixer.fadeOut(6, 100);
  run(kFadeFrames + kFrame);
  // Volume 0.8 times 0.5 gives 0.4 at the start, half of that at frame 2205, and the first zero
  // exactly at 4410.
  EXPECT_EQ(left(0), 0.4f);
  EXPECT_NEAR(left(kFadeFrames / 2), 0.2f, 1e-4f);
  EXPECT_GT(left(kFadeFrames - 1), 0.0f);
  EXPECT_EQ(left(kFadeFrames), 0.0f);
  EXPECT_FALSE(mixer.isPlaying(6));
  EXPECT_FALSE(completed);
  EXPECT_EQ(mixer.volume(6), 0.8f);
}

TEST_F(MixerTest, PlayingTheSameFileTurnsAFadeOutBackUp) {
  const ClipRef music = mixer.loadStream("long");
  mixer.play(music, {.channel = 1});
  mixer.fadeOut(1, 100);
  run(1000);
  // The fade-out had 3410 frames left, so if it were not reversed the play would have ended well
  // within the next 20000.
  EXPECT_EQ(mixer.play(music, {.channel = 1, .fadeInMs = 50}), 1);
  run(20000);
  EXPECT_TRUE(mixer.isPlaying(1));
  EXPECT_EQ(out.back(), 0.5f);
}

// name becomes the test's suffix, so it has to be unique and made of letters and digits.
struct EndCase {
  const char* name;
  void (*end)(Mixer&, const ClipRef&, int channel);
  bool completed;
};

class MixerEnds : public MixerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(MixerEnds, OnCompleteRunsOncePerPlayWithTheRightFlag) {
  const ClipRef clip = mixer.loadSound("ramp");
  std::vector<std::pair<int, bool>> calls;
  const int channel =
      mixer.play(clip, {.onComplete = [&](int c, bool completed) { calls.emplace_back(c, completed); }});
  run(100);
  GetParam().end(mixer, clip, channel);
  run(5000);
  mixer.stop(0);
  EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{channel, GetParam().completed}}));
  EXPECT_FALSE(mixer.isPlaying(channel));
}

INSTANTIATE_TEST_SUITE_P(
    EveryEnd, MixerEnds,
    ::testing::Values(EndCase{"End", [](Mixer&, const ClipRef&, int) {}, true},
                      EndCase{"Stop", [](Mixer& m, const ClipRef&, int c) { m.stop(c); }, false},
                      EndCase{"StopAll", [](Mixer& m, const ClipRef&, int) { m.stop(0); }, false},
                      EndCase{"FadeOut", [](Mixer& m, const ClipRef&, int c) { m.fadeOut(c, 5); }, false},
                      EndCase{"Dispose", [](Mixer& m, const ClipRef& clip, int) { m.dispose(clip); }, false},
                      EndCase{"Replace",
                              [](Mixer& m, const ClipRef&, int c) {
                                // It has to be another file: the same one on the same channel
                                // would play on and end nothing.
                                m.play(m.loadSound("ramp2"), {.channel = c});
                                m.stop(c);  // the new play's end tells nobody
                              },
                              false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MixerTest, ACompletionMayPlayTheNextSound) {
  std::vector<std::string> heard;
  const ClipRef second = mixer.loadSound("ramp2");
  mixer.play(mixer.loadSound("ramp"), {.channel = 2, .onComplete = [&](int channel, bool) {
                                         // Records "none", so the channel is already free when its
                                         // callback runs and the next play can start on it.
                                         heard.push_back(mixer.playingFile(channel).value_or("none"));
                                         mixer.play(second, {.channel = channel, .onComplete = [&](int, bool done) {
                                                               heard.push_back(done ? "second done" : "cut");
                                                             }});
                                       }});
  run(1000 + kFrame);
  EXPECT_EQ(mixer.playingFile(2), "ramp2");
  run(2000);
  EXPECT_EQ(heard, (std::vector<std::string>{"none", "second done"}));
}

TEST_F(MixerTest, ACompletionMayStopEveryChannel) {
  const ClipRef effect = mixer.loadSound("long");
  int cut = 0;
  for (int i = 0; i < 3; ++i) mixer.play(effect, {.onComplete = [&](int, bool) { ++cut; }});
  // The ramp ends at frame 1000, in the middle of a produce() call, and its callback then cuts the
  // three long plays, whose own callbacks still have to run.
  mixer.play(mixer.loadSound("ramp"), {.onComplete = [&](int, bool) { mixer.stop(0); }});
  run(3000);
  EXPECT_EQ(cut, 3);
  EXPECT_FALSE(mixer.isPlaying(1));
}

TEST_F(MixerTest, EachStreamPlayOpensItsOwnDecoderAndASoundDecodesOnce) {
  const ClipRef music = mixer.loadStream("long");
  EXPECT_EQ(decoders.live, 0);
  mixer.play(music, {.channel = 1});
  mixer.play(music, {.channel = 2});
  run(kFrame);
  EXPECT_EQ(decoders.live, 2);
  mixer.stop(1);
  // 10 ms is 441 frames, less than the 735 run next, so both plays end and both decoders must be
  // closed by then.
  mixer.fadeOut(2, 10);
  run(kFrame);
  EXPECT_EQ(decoders.live, 0);

  const ClipRef effect = mixer.loadSound("ramp");
  const int opened = decoders.opened;
  for (int i = 0; i < 5; ++i) mixer.play(effect);
  EXPECT_EQ(decoders.opened, opened);
  EXPECT_EQ(mixer.loadSound("missing"), nullptr);
  EXPECT_EQ(mixer.loadStream("missing"), nullptr);
}

TEST_F(MixerTest, DisposeStopsTheChannelsOfThatClipAlone) {
  const ClipRef effect = mixer.loadSound("long");
  // The same file loaded twice: dispose() has to go by the clip and not by its name.
  const ClipRef other = mixer.loadSound("long");
  const int a = mixer.play(effect), b = mixer.play(effect), c = mixer.play(other);
  mixer.dispose(effect);
  EXPECT_FALSE(mixer.isPlaying(a));
  EXPECT_FALSE(mixer.isPlaying(b));
  EXPECT_TRUE(mixer.isPlaying(c));
  EXPECT_EQ(mixer.play(effect), 0);
}

TEST_F(MixerTest, LoudMixesBendBelowFullScaleAndKeepTheirOrder) {
  const ClipRef effect = mixer.loadSound("long");
  std::vector<float> peaks;
  for (int voices : {1, 2, 3, 32}) {
    mixer.stop(0);
    for (int i = 0; i < voices; ++i) mixer.play(effect);
    out.clear();
    run(kFrame);
    // Taken 10 frames past the ramp, when the voices stopped from the round before have died away.
    peaks.push_back(left(kRampFrames + 10));
  }
  // Plain sums would be 0.5, 1, 1.5 and 16. One voice passes unchanged, while 32 stay under 1 and
  // are still louder than 3.
  EXPECT_EQ(peaks[0], 0.5f);
  EXPECT_TRUE(std::is_sorted(peaks.begin(), peaks.end()));
  EXPECT_LT(peaks[1], 1.0f);
  EXPECT_LT(peaks[3], 1.0f);
  EXPECT_GT(peaks[3], peaks[2]);
}

}  // namespace
}  // namespace qv
