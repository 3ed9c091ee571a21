/*
 * Checks that the mkdata sound recipes cover every game sound exactly once and that the sound
 * names are distinct. It also checks that Mix scales a loud mix down to the requested peak with
 * faded ends, and that a looping mix wraps sound that rings past its end back to the start.
 */
#include "tools/mkdata/sound_recipes.h"
#include "tools/mkdata/synth.h"

#include <gtest/gtest.h>

#include <vector>

#include <algorithm>
#include <cstdlib>

namespace {

// The generator makes every sound the game plays, each once.
TEST(SoundRecipes, EverySoundOfTheGameHasOneRecipe)
{
    // Counting per sound index catches a missing recipe (count 0) as well as a duplicate (count
    // 2).
    std::vector<int> recipes(GAME_SOUND_NAMES.size(), 0);
    for (const mkdata::SoundRecipe& recipe : mkdata::soundRecipes())
        ++recipes[static_cast<std::size_t>(recipe.sound)];
    for (std::size_t i = 0; i < recipes.size(); ++i)
        EXPECT_EQ(recipes[i], 1) << GAME_SOUND_NAMES[i];
    std::vector<std::string_view> names(GAME_SOUND_NAMES.begin(), GAME_SOUND_NAMES.end());
    // Sorting places equal names next to each other, so adjacent_find finds any duplicate.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "each section named once";
}

using namespace mkdata;

// Returns the largest absolute sample in [from, min(to, size)), or 0 for an empty range. The value
// is widened to int before abs, so -32768 does not overflow.
int peakOf(const std::vector<std::int16_t>& s, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i)
        peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}

TEST(Synth, LoudMixesAreScaledToTheirPeakWithoutClipping)
{
    Mix mix(0.2);
    for (int i = 0; i < 8; ++i)
        mix.add(Tone{0, 0.2, 220.0 * (i + 1), 0, 1.0, Wave::Soft, 0.001, 1});
    std::vector<std::int16_t> s = mix.finish(0.8);
    // With a peak of 0.8, the mix must fall between int(0.75*32767)=24575 and
    // int(0.8*32767)+1=26214.
    EXPECT_LE(peakOf(s), int(0.8 * 32767) + 1);
    EXPECT_GE(peakOf(s), int(0.75 * 32767));
    // The ends fade, so the sound starts and stops without a click.
    EXPECT_LT(std::abs(s.front()), 200);
    EXPECT_LT(std::abs(s.back()), 200);
}

TEST(Synth, LoopMixWrapsWhatRingsPastItsEnd)
{
    Mix mix(1.0, 2, true);
    mix.add(Tone{0.9, 0.3, 440, 0, 0.5, Wave::Sine, 0.001, 0});
    std::vector<std::int16_t> s = mix.finish(0.5);
    ASSERT_EQ(s.size(), std::size_t(kSampleRate) * 2);
    // The first window covers 0 to 0.2 s and the second covers 0.5 to 1.6 s of the two-second
    // loop.
    EXPECT_GT(peakOf(s, 0, 2 * kSampleRate / 10), 10000);                 // the tail sounds at the start
    EXPECT_EQ(peakOf(s, 2 * kSampleRate / 4, 2 * kSampleRate * 8 / 10), 0);  // silence between
}

}  // namespace
