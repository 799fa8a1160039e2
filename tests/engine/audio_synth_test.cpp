/*
 * Feeds JSON sound recipes to stage::synthesise and checks the 16-bit samples that come back:
 * their number, loudness, pitch, envelope and noise content, and the messages for recipes it must
 * reject. No stored audio is involved: the helpers reduce a clip to a peak or a count of sign
 * changes, and the tests compare that with figures worked out from the recipe. Recipes expected to
 * give samples go through make(), while the last two tests call synthesise directly because they
 * look at the error text themselves.
 */
#include "engine/services/audio_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using nlohmann::json;
using stage::synthesise;

// One second of sound is 44100 samples, which divides exactly into the quarters (11025) and tenths
// (4410) used below.
constexpr int kRate = 44100;

// A refused recipe fails the test but does not stop it: the samples still go back, perhaps empty,
// so check the size before indexing into them.
std::vector<int16_t> make(const json& recipe, int rate = kRate) {
  std::string error;
  std::vector<int16_t> pcm = synthesise(recipe, rate, error);
  EXPECT_EQ(error, "") << recipe.dump();
  return pcm;
}

int peak(const std::vector<int16_t>& pcm, size_t from = 0, size_t to = SIZE_MAX) {
  int p = 0;
  // As an int, -32768 has a positive counterpart; the min turns the SIZE_MAX default into the end
  // of the clip.
  for (size_t i = from; i < std::min(to, pcm.size()); ++i) p = std::max(p, std::abs(int{pcm[i]}));
  return p;
}

// Sign changes in [from, to), ignoring exact zeros.
int zero_crossings(const std::vector<int16_t>& pcm, size_t from, size_t to) {
  int count = 0;
  int last = 0;
  for (size_t i = from; i < to; ++i) {
    const int s = pcm[i] > 0 ? 1 : (pcm[i] < 0 ? -1 : 0);
    if (s != 0) {
      // The last nonzero sign is kept across zeros, so 5, 0, -3 counts once and leading silence
      // counts nothing. Unlike in peak(), `to` is not clipped and must not pass the end.
      if (last != 0 && s != last) ++count;
      last = s;
    }
  }
  return count;
}

TEST(AudioSynth, LengthsInSamples) {
  struct Case {
    json recipe;
    int rate;
    size_t samples;
  };
  // The expected count is seconds times rate, as in 0.08 * 44100 = 3528. Rests count as well:
  // (0.25 + 0.25 + 0.5) * 8000 = 8000.
  const Case cases[] = {
      {{{"tone", {{"freq", {600, 900}}, {"duration", 0.08}}}}, kRate, 3528},
      {{{"tone", {{"freq", 440}, {"duration", 0.5}}}}, 22050, 11025},
      {{{"noise", {{"duration", 0.6}, {"lowpass", 3000}}}}, kRate, 26460},
      // Three notes of 0.1 s: boundaries come from the running time, so no sample is lost.
      {{{"tune", {{"notes", {"C5:0.1", "D5:0.1", "E5:0.1"}}}}}, kRate, 13230},
      {{{"tune", {{"notes", {"C5:0.25", "R:0.25", "G5:0.5"}}}}, {"loop", true}}, 8000, 8000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(make(c.recipe, c.rate).size(), c.samples) << c.recipe.dump();
  }
}

TEST(AudioSynth, RestsAreSilentAndNotesAreNot) {
  const auto pcm = make({{"tune", {{"notes", {"A4:0.25", "R:0.5", "E5:0.25"}}, {"volume", 0.4}}}});
  ASSERT_EQ(pcm.size(), size_t{kRate});
  const size_t quarter = kRate / 4;
  EXPECT_EQ(peak(pcm, quarter, 3 * quarter), 0);
  // Volume 0.4 allows a peak of about 13107; asking for more than 0.35 of full scale, about 11468,
  // shows that the note gets close to it.
  EXPECT_GT(peak(pcm, 0, quarter), 0.35 * 32767);
  EXPECT_GT(peak(pcm, 3 * quarter), 0.35 * 32767);
}

TEST(AudioSynth, NotePitches) {
  // A one-second sine crosses zero twice per cycle.
  struct Case {
    const char* note;
    double hz;
  };
  const Case cases[] = {{"A4", 440.0},   {"A5", 880.0},   {"C4", 261.63},
                        {"F#4", 369.99}, {"Bb3", 233.08}, {"c6", 1046.50}};
  for (const Case& c : cases) {
    const auto pcm = make({{"tune", {{"notes", {std::string(c.note) + ":1"}}}}});
    ASSERT_EQ(pcm.size(), size_t{kRate});
    // The tolerance of 3 crossings is 1.5 Hz over the second, so a neighbouring semitone fails: B3
    // instead of Bb3 would be off by about 28 crossings.
    EXPECT_NEAR(zero_crossings(pcm, 0, pcm.size()), 2 * c.hz, 3) << c.note;
  }
}

TEST(AudioSynth, ToneFrequencyAndRisingSweep) {
  const size_t tenth = kRate / 10;
  const auto steady = make({{"tone", {{"freq", 1000}, {"duration", 1.0}}}});
  // The second tenth is measured, away from the ramps at both ends: 2 * 1000 Hz * 0.1 s = 200.
  EXPECT_NEAR(zero_crossings(steady, tenth, 2 * tenth), 200, 2);

  const auto sweep = make({{"tone", {{"freq", {200, 2000}}, {"duration", 1.0}}}});
  ASSERT_EQ(sweep.size(), size_t{kRate});
  const int start = zero_crossings(sweep, 0, tenth);        // about 2 * 290 Hz * 0.1 s
  const int end = zero_crossings(sweep, 9 * tenth, kRate);  // about 2 * 1910 Hz * 0.1 s
  // These figures hold for a linear sweep with accumulated phase. An exponential sweep would give
  // about 45 crossings at the start, and a phase taken as current frequency times time about 724
  // at the end.
  EXPECT_NEAR(start, 58, 4);
  EXPECT_NEAR(end, 382, 4);
}

TEST(AudioSynth, EnvelopeStartsAndEndsNearSilence) {
  const json recipes[] = {
      {{"tone", {{"freq", 440}, {"duration", 0.2}, {"wave", "square"}, {"volume", 0.8}}}},
      {{"noise", {{"duration", 0.3}, {"attack", 0.02}, {"release", 0.1}, {"volume", 0.8}}}},
      // Ramps longer than the clip are squeezed to fit it.
      {{"tone",
        {{"freq", 300}, {"duration", 0.1}, {"attack", 1}, {"release", 1}, {"volume", 0.8}}}},
      {{"tune", {{"notes", {"C5:0.1", "G5:0.1"}}, {"wave", "saw"}, {"volume", 0.8}}}},
  };
  for (const json& r : recipes) {
    const auto pcm = make(r);
    // Also keeps pcm.size() - 5 below from wrapping round, as it is unsigned.
    ASSERT_GT(pcm.size(), 100u);
    const int full = peak(pcm);
    // Half of the requested volume must be reached, or a nearly silent clip would make the
    // comparisons with `full` meaningless.
    EXPECT_GT(full, 0.4 * 32767) << r.dump();
    EXPECT_LT(peak(pcm, 0, 5), 0.05 * full) << r.dump();
    EXPECT_LT(peak(pcm, pcm.size() - 5), 0.05 * full) << r.dump();
  }
  // Each note of a tune has its own envelope: silent where the two notes meet.
  const auto tune = make(recipes[3]);
  // The notes are equally long, so they meet at the middle, sample 4410 of 8820. This relies on
  // the tune staying at index 3 of the list.
  const size_t seam = tune.size() / 2;
  EXPECT_LT(peak(tune, seam - 3, seam + 3), 0.05 * peak(tune));
}

TEST(AudioSynth, PeakStaysWithinVolume) {
  for (const char* wave : {"sine", "square", "triangle", "saw"}) {
    const auto pcm = make(
        {{"tone", {{"freq", {300, 700}}, {"duration", 0.25}, {"wave", wave}, {"volume", 0.3}}}});
    // The extra 1 leaves room for rounding to whole samples: 0.3 * 32767 is 9830.1. The lower
    // bound shows that the volume is reached, not just respected.
    EXPECT_LE(peak(pcm), 0.3 * 32767 + 1) << wave;
    EXPECT_GE(peak(pcm), 0.28 * 32767) << wave;
  }
  const auto noise = make({{"noise", {{"duration", 0.5}, {"volume", 0.2}}}});
  EXPECT_LE(peak(noise), 0.2 * 32767 + 1);
  EXPECT_GE(peak(noise), 0.18 * 32767);
  const auto loud = make({{"tone", {{"freq", 440}, {"duration", 0.1}}}});  // default 0.5
  EXPECT_NEAR(peak(loud), 0.5 * 32767, 0.02 * 32767);
}

TEST(AudioSynth, NoiseIsRepeatableAndLowpassRemovesHighs) {
  const json plain = {{"noise", {{"duration", 0.5}}}};
  const json muffled = {{"noise", {{"duration", 0.5}, {"lowpass", 500}}}};
  const auto a = make(plain);
  // Two separate calls must agree sample for sample, so the noise may not depend on earlier calls.
  EXPECT_EQ(a, make(plain));
  const auto b = make(muffled);
  ASSERT_EQ(a.size(), b.size());
  // Energy of the sample-to-sample steps against the energy of the signal: 2 for white noise,
  // far less once the highs are gone.
  auto roughness = [](const std::vector<int16_t>& pcm) {
    double steps = 0, energy = 0;
    for (size_t i = 1; i < pcm.size(); ++i) {
      steps += std::pow(static_cast<double>(pcm[i]) - pcm[i - 1], 2);
      energy += std::pow(static_cast<double>(pcm[i]), 2);
    }
    // For independent samples of zero mean, the squared difference of neighbours averages twice
    // the squared sample, hence 2. As a ratio it does not depend on volume.
    return steps / energy;
  };
  EXPECT_NEAR(roughness(a), 2.0, 0.1);
  EXPECT_LT(roughness(b), 0.2);
}

TEST(AudioSynth, FileRecipesAndLoopFlag) {
  const json file = {{"file", "sounds/x.wav"}, {"loop", true}};
  // Starts non-empty to show that success clears an old message. A file recipe yields no samples
  // and no error, so an empty result alone does not mean failure.
  std::string error = "stale";
  EXPECT_TRUE(synthesise(file, kRate, error).empty());
  EXPECT_EQ(error, "");
  EXPECT_TRUE(stage::is_looping(file));
  EXPECT_FALSE(stage::is_looping({{"file", "sounds/x.wav"}}));
  EXPECT_FALSE(stage::is_looping({{"tone", {}}, {"loop", false}}));
}

TEST(AudioSynth, MalformedRecipesExplainThemselves) {
  struct Case {
    json recipe;
    const char* message;
  };
  // Each message is a fragment to be found in the error, so the wording around it can change
  // freely.
  const Case cases[] = {
      {{{"beep", {{"duration", 1}}}}, "unknown kind 'beep'"},
      {json::object(), "names no kind"},
      {json::array({1}), "must be an object"},
      {{{"tone", {{"freq", 1}, {"duration", 1}}}, {"noise", {{"duration", 1}}}}, "one kind"},
      {{{"tone", {{"duration", 0.1}}}}, "tone: 'freq' is missing"},
      {{{"tone", {{"freq", 440}}}}, "tone: 'duration' is missing"},
      {{{"tone", {{"freq", 440}, {"duration", -1}}}}, "tone: 'duration' must be positive"},
      {{{"tone", {{"freq", {1, 2, 3}}, {"duration", 0.1}}}}, "tone: 'freq' must be"},
      {{{"tone", {{"freq", -5}, {"duration", 0.1}}}}, "tone: 'freq' must be positive"},
      {{{"tone", {{"frequency", 440}, {"duration", 0.1}}}}, "tone: unknown key 'frequency'"},
      {{{"tone", {{"freq", 440}, {"duration", 0.1}, {"wave", "zigzag"}}}}, "unknown wave 'zigzag'"},
      {{{"tone", {{"freq", 440}, {"duration", 0.1}, {"volume", 2}}}}, "'volume' must be between"},
      {{{"tone", {{"freq", 440}, {"duration", 0.1}, {"attack", -0.1}}}}, "'attack' must not be"},
      {{{"noise", {{"duration", -0.5}}}}, "noise: 'duration' must be positive"},
      {{{"noise", {{"duration", "long"}}}}, "noise: 'duration' must be a number"},
      {{{"noise", {{"duration", 0.5}, {"lowpass", 0}}}}, "'lowpass' must be positive"},
      {{{"tune", json::object()}}, "tune: 'notes' is missing"},
      {{{"tune", {{"notes", json::array()}}}}, "tune: 'notes' must be a non-empty list"},
      {{{"tune", {{"notes", {"H4:0.25"}}}}}, "bad note name 'H4'"},
      {{{"tune", {{"notes", {"C:0.25"}}}}}, "bad note name 'C'"},
      {{{"tune", {{"notes", {"C#x4:0.25"}}}}}, "bad note name 'C#x4'"},
      {{{"tune", {{"notes", {"C5:0.25", "E5"}}}}}, "note 'E5' needs a length"},
      {{{"tune", {{"notes", {"C5:-1"}}}}}, "note 'C5:-1' has a bad length"},
      {{{"tune", {{"notes", {"C5:fast"}}}}}, "has a bad length 'fast'"},
      {{{"file", 3}}, "file: expected a path"},
      {{{"tone", {{"freq", 440}, {"duration", 0.1}}}, {"loop", "yes"}},
       "'loop' must be true or false"},
      // Each note is within a minute, but the tune as a whole is 16.7 hours of samples.
      {{{"tune", {{"notes", std::vector<std::string>(1000, "C5:60")}}}},
       "tune: the notes last 60000 seconds, longer than 60 seconds"},
      {{{"tune", {{"notes", {"C5:30", "R:30.5"}}}}}, "longer than 60 seconds"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a message left by an earlier one cannot satisfy the search.
    std::string error;
    EXPECT_TRUE(synthesise(c.recipe, kRate, error).empty()) << c.recipe.dump();
    EXPECT_NE(error.find(c.message), std::string::npos)
        << c.recipe.dump() << "\n  error: " << error << "\n  wanted: " << c.message;
  }
  std::string error;
  // The recipe is valid here, which leaves the rate of 0 as the only reason to refuse.
  EXPECT_TRUE(synthesise({{"tone", {{"freq", 440}, {"duration", 0.1}}}}, 0, error).empty());
  EXPECT_NE(error.find("sample rate"), std::string::npos);
}

}  // namespace
