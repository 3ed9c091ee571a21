/*
 * Builds the table of sound recipes: for each game sound, how many variations to render, how long
 * its mix lasts, which drawing function fills it, and its bank loudness settings. Drawing
 * functions add Tone and Noise layers to a Mix through small helpers: bell plays one note,
 * arpeggio spaces notes by a step, sweep glides between two frequencies, whoosh slides noise
 * between cut-offs, and sparkle plays a fading run of high notes. Each drawing function receives
 * the variation number, and many use it to move the pitch, either in semitones through shift or by
 * a fixed number of hertz. The table is built once on first call and then returned by reference.
 */
#include "tools/mkdata/sound_recipes.h"

#include <initializer_list>

namespace mkdata {
namespace {

// C major around the sixth octave: note numbers for bells.
constexpr double C5 = 72, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83;
constexpr double C6 = 84, D6 = 86, E6 = 88, G6 = 91, C7 = 96;

void bell(Mix& m, double start, double note, double length = 0.5, double volume = 0.5, Wave w = Wave::Bell,
          double decay = 7)
{
    // Converts the note number with noteFrequency and passes 0 where sweep passes its end
    // frequency.
    m.add(Tone{start, length, noteFrequency(note), 0, volume, w, 0.003, decay});
}

void arpeggio(Mix& m, double start, std::initializer_list<double> notes, double step, double length = 0.45,
              double volume = 0.45, Wave w = Wave::Bell)
{
    // Each note starts step seconds after the one before and keeps the full length, so notes
    // overlap: three notes with step 0.05 from start 0 sound at 0, 0.05 and 0.10.
    double t = start;
    for (double n : notes) {
        bell(m, t, n, length, volume, w);
        t += step;
    }
}

void sweep(Mix& m, double start, double length, double from, double to, double volume, Wave w = Wave::Sine,
           double decay = 4)
{
    m.add(Tone{start, length, from, to, volume, w, 0.004, decay});
}

// Noise whose brightness moves from one cut-off to another, in short slices.
void whoosh(Mix& m, double start, double length, double fromHz, double toHz, double volume)
{
    constexpr int kSlices = 12;
    for (int i = 0; i < kSlices; ++i) {
        // t runs 0, 1/12 … 11/12 and never reaches 1, so the last slice's cut-off stops 11/12 of
        // the way from fromHz to toHz.
        double t = double(i) / kSlices;
        // A hump over time: 0.1 at t=0, 1.1 at t=0.5 and about 0.41 at the last slice, so the
        // noise swells and then fades.
        double shape = 4 * t * (1 - t) + 0.1;
        // Each slice lasts 1.5 slice widths, so neighbours overlap and blend: with length 0.16 a
        // slice lasts 0.02 s and a new one starts every 0.0133 s. The second frequency is always
        // 0.3 of the first.
        m.add(Noise{start + t * length, length / kSlices * 1.5, volume * shape, fromHz + (toHz - fromHz) * t,
                    (fromHz + (toHz - fromHz) * t) * 0.3, 0.004, 2});
    }
}

void sparkle(Mix& m, double start, double length, double volume)
{
    // Steps of (i*5)%12 give C7 plus 0, 5, 10, 3, 8 and 1 semitones, and volume falls by an eighth
    // per note, down to 0.375 of volume for the sixth.
    for (int i = 0; i < 6; ++i)
        bell(m, start + i * length / 6, C7 + (i * 5) % 12, 0.15, volume * (1 - i / 8.0), Wave::Sine, 25);
}

double shift(int variation)
{
    static constexpr double kShifts[] = {0, 2, -3};
    // Variations 0, 1 and 2 give 0, +2 and -3 semitones; the modulo wraps higher numbers, so
    // variation 3 gives 0 again.
    return kShifts[variation % 3];
}

// The start frequency rises 120 Hz per variation, 1900 Hz then 2020 Hz, and both glide down to
// 1500 Hz.
void toggle(Mix& m, int v) { sweep(m, 0, 0.05, 1900 + 120 * v, 1500, 0.3, Wave::Sine, 50); }
void click(Mix& m, int v)
{
    bell(m, 0, A5 + shift(v), 0.12, 0.5, Wave::Pluck, 30);
    m.add(Noise{0, 0.02, 0.25, 6000, 1500, 0.001, 120});
}
void selectGift(Mix& m, int v) { bell(m, 0, E6 + shift(v), 0.22, 0.5, Wave::Bell, 14); }
void row(Mix& m, int v)
{
    bell(m, 0, G5 + shift(v), 0.3, 0.45);
    m.add(Noise{0, 0.08, 0.2, 9000, 2500, 0.002, 40});
}
// The same shift is added to every note, so the chord keeps its shape and only its pitch moves.
void row3(Mix& m, int v) { arpeggio(m, 0, {C6 + shift(v), E6 + shift(v), G6 + shift(v)}, 0.05, 0.4, 0.4); }
void row4(Mix& m, int v)
{
    arpeggio(m, 0, {C6 + shift(v), E6 + shift(v), G6 + shift(v), C7 + shift(v)}, 0.05, 0.45, 0.4);
}
void row5(Mix& m, int v)
{
    arpeggio(m, 0, {C6 + shift(v), E6 + shift(v), G6 + shift(v), C7 + shift(v), C7 + 4 + shift(v)}, 0.05, 0.5, 0.4);
    sparkle(m, 0.25, 0.3, 0.2);
}
void swap(Mix& m, int v)
{
    whoosh(m, 0, 0.16, 900, 3500, 0.35);
    sweep(m, 0, 0.14, 380 + 30 * v, 620 + 30 * v, 0.2, Wave::Triangle, 6);
}
void swapBack(Mix& m, int v)
{
    whoosh(m, 0, 0.16, 3000, 900, 0.3);
    // Starts at 620 + 30 * v, the frequency where swap's glide ends for the same variation, and
    // falls to 330 Hz.
    sweep(m, 0, 0.22, 620 + 30 * v, 330, 0.3, Wave::Triangle, 5);
}
void help(Mix& m, int) { arpeggio(m, 0, {G5, C6}, 0.12, 0.5, 0.4); }
void bad(Mix& m, int v)
{
    // Two Soft tones start together, the second 60 Hz higher and quieter; both start 10 Hz lower
    // per variation.
    m.add(Tone{0, 0.4, 120.0 - 10 * v, 90, 0.45, Wave::Soft, 0.01, 3, 0.8});
    m.add(Tone{0, 0.4, 180.0 - 10 * v, 135, 0.2, Wave::Soft, 0.01, 3, 0.8});
}
void badRemove(Mix& m, int)
{
    sweep(m, 0, 0.35, 260, 90, 0.45, Wave::Soft, 4);
    m.add(Noise{0, 0.15, 0.35, 1200, 80, 0.002, 20});
}
void block(Mix& m, int v)
{
    m.add(Noise{0, 0.12, 0.45, 900, 60, 0.001, 35});
    sweep(m, 0, 0.12, 170 + 10 * v, 120, 0.45, Wave::Triangle, 25);
}
void fall(Mix& m, int v) { sweep(m, 0, 0.09, 200 + 25 * v, 100, 0.4, Wave::Sine, 30); }
void magic(Mix& m, int)
{
    arpeggio(m, 0, {C6, D6, E6, G6, A5 + 12, C7, C7 + 2, C7 + 4}, 0.035, 0.35, 0.3);
    whoosh(m, 0, 0.4, 4000, 11000, 0.12);
}
void raduga(Mix& m, int)
{
    arpeggio(m, 0, {C5, E5, G5, C6, E6, G6, C7}, 0.045, 0.6, 0.3, Wave::Organ);
    sparkle(m, 0.3, 0.3, 0.2);
}
void teleport(Mix& m, int v)
{
    // The second, quieter glide starts 0.08 s later; at variation 0 its start frequency is 1.5
    // times the first's.
    m.add(Tone{0, 0.45, 300.0 + 40 * v, 1300, 0.35, Wave::Sine, 0.01, 2, 1.5});
    m.add(Tone{0.08, 0.4, 450.0 + 40 * v, 1900, 0.15, Wave::Sine, 0.01, 3, 1.5});
}
void done(Mix& m, int)
{
    for (double n : {C6, E6, G6})
        bell(m, 0, n, 0.9, 0.3, Wave::Bell, 3);
    // The top C enters 0.12 s late and ends at 0.92 s, inside the 1.0 s that the done recipe gives
    // its mix.
    bell(m, 0.12, C7, 0.8, 0.35, Wave::Bell, 3);
}
void warning(Mix& m, int)
{
    for (int i = 0; i < 3; ++i)
        m.add(Tone{i * 0.18, 0.16, i % 2 ? 660.0 : 880.0, 0, 0.35, Wave::Triangle, 0.01, 4});
}
void start(Mix& m, int) { arpeggio(m, 0, {G5, C6, E6}, 0.1, 0.5, 0.4, Wave::Pluck); }
void bonusScore(Mix& m, int)
{
    bell(m, 0, B5, 0.1, 0.45, Wave::Bell, 10);
    bell(m, 0.08, E6, 0.45, 0.45, Wave::Bell, 6);
}
void bonusWand(Mix& m, int)
{
    arpeggio(m, 0, {C7, G6, E6, C6}, 0.06, 0.4, 0.35);
    whoosh(m, 0, 0.35, 8000, 3000, 0.12);
}
void birth(Mix& m, int v) { sweep(m, 0, 0.06, 700 + 60 * v, 1000 + 60 * v, 0.4, Wave::Sine, 40); }
void diamondBonus(Mix& m, int)
{
    arpeggio(m, 0, {E6, G6, C7, E6 + 12}, 0.04, 0.5, 0.3, Wave::Sine);
    sparkle(m, 0.15, 0.4, 0.25);
}
void combo(Mix& m, int level)
{
    // Each level lifts the major triad by two semitones, so level 0 starts at C6 (84) and level 3
    // at 90. Higher levels also add layers: an octave note from level 1, sparkle from 2, and a
    // four-note run at 0.2 s from 3.
    double root = C6 + 2 * level;
    for (double n : {root, root + 4, root + 7})
        bell(m, 0, n, 0.6, 0.3, Wave::Bell, 4);
    if (level >= 1)
        bell(m, 0.08, root + 12, 0.6, 0.3);
    if (level >= 2)
        sparkle(m, 0.12, 0.3, 0.2);
    if (level >= 3)
        arpeggio(m, 0.2, {root + 12, root + 16, root + 19, root + 24}, 0.05, 0.4, 0.25);
}
void combo1(Mix& m, int) { combo(m, 0); }
void combo2(Mix& m, int) { combo(m, 1); }
void combo3(Mix& m, int) { combo(m, 2); }
void combo4(Mix& m, int) { combo(m, 3); }
void flyCell(Mix& m, int v)
{
    whoosh(m, 0, 0.3, 1500, 6000, 0.25);
    sweep(m, 0, 0.3, 500 + 50 * v, 1500 + 80 * v, 0.15, Wave::Sine, 5);
}
void collectGem(Mix& m, int v)
{
    bell(m, 0, G6 + shift(v), 0.25, 0.4, Wave::Sine, 12);
    bell(m, 0.06, C7 + shift(v), 0.4, 0.4, Wave::Bell, 8);
}
void line4(Mix& m, int) { arpeggio(m, 0, {C6, E6, G6, C7}, 0.07, 0.4, 0.35, Wave::Sine); }
void line5(Mix& m, int)
{
    arpeggio(m, 0, {C6, E6, G6, C7, E6 + 12}, 0.06, 0.5, 0.35, Wave::Sine);
    sparkle(m, 0.3, 0.3, 0.2);
}
void timeUp(Mix& m, int)
{
    // Each pair is a start and an end note. The slides start 0.3 s apart and the last lasts 0.7 s,
    // so the sound ends at 1.3 s, inside the recipe's 1.35 s.
    const double notes[][2] = {{G5, F5 + 1}, {F5, E5}, {E5, C5}};
    for (int i = 0; i < 3; ++i)
        m.add(Tone{i * 0.3, i == 2 ? 0.7 : 0.32, noteFrequency(notes[i][0]), noteFrequency(notes[i][1]), 0.4,
                   Wave::Soft, 0.02, 2, 0.3});
}
void bonusLife(Mix& m, int) { arpeggio(m, 0, {E6, G6, E6 + 12, C7, D6 + 12, G6 + 12}, 0.08, 0.3, 0.35, Wave::Pluck); }
void fanfare(Mix& m, double root)
{
    arpeggio(m, 0, {root, root + 4, root + 7}, 0.12, 0.4, 0.35, Wave::Organ);
    // After the triad's notes at 0, 0.12 and 0.24 s, an organ chord and bells an octave up enter
    // together at 0.36 s. They last 0.9 s, ending at 1.26 s, inside the 1.35 s of both
    // level-complete recipes.
    for (double n : {root + 12, root + 16, root + 19})
        m.add(Tone{0.36, 0.9, noteFrequency(n), 0, 0.25, Wave::Organ, 0.02, 2});
    for (double n : {root + 12, root + 19, root + 24})
        bell(m, 0.36, n, 0.9, 0.2, Wave::Bell, 3);
    whoosh(m, 0.36, 0.5, 6000, 10000, 0.06);
}
void levelComplete(Mix& m, int) { fanfare(m, C5); }
void levelCompletePuzzle(Mix& m, int) { fanfare(m, F5); }
void pop(Mix& m, double from, double to)
{
    sweep(m, 0, 0.1, from, to, 0.5, Wave::Sine, 25);
    m.add(Noise{0, 0.03, 0.2, 5000, 800, 0.001, 80});
}
void levCompPop2(Mix& m, int) { pop(m, 600, 1300); }
void scoreTick(Mix& m, int) { sweep(m, 0, 0.025, 2600, 2400, 0.4, Wave::Sine, 80); }
void options(Mix& m, int) { whoosh(m, 0, 0.28, 600, 2500, 0.35); }
void dialog(Mix& m, int) { arpeggio(m, 0, {E5, B5}, 0.09, 0.4, 0.4, Wave::Pluck); }
void newFramePresent(Mix& m, int)
{
    whoosh(m, 0, 1.2, 3000, 9000, 0.08);
    arpeggio(m, 0.1, {C6, E6, G6, C7, G6, C7 + 4}, 0.16, 0.7, 0.25);
}
void introPop1(Mix& m, int) { pop(m, 350, 700); }
void introPop2(Mix& m, int) { pop(m, 700, 1400); }
void newEpisode(Mix& m, int)
{
    // The root G5 - 12 is note 67, an octave below G5; the eight noise bursts then start every
    // 0.12 s, from 0.1 s to 0.94 s.
    fanfare(m, G5 - 12);
    for (int i = 0; i < 8; ++i)
        m.add(Noise{0.1 + i * 0.12, 0.08, 0.12, 12000, 5000, 0.002, 40});
}

}  // namespace

const std::vector<SoundRecipe>& soundRecipes()
{
    // Built on first call and kept until the program ends, so callers may hold references to
    // entries, as the lambdas in addSoundJobs do. The fields in order are sound, variation count,
    // mix seconds, drawing function, then optional volume, peak and extra bank keys; entries that
    // leave these out keep 0.9, 0.75 and no extra keys. Entry order is the order of the sections
    // that soundBank writes.
    static const std::vector<SoundRecipe> recipes = {
        {GameSound::Toggle, 2, 0.06, toggle, 0.5},
        {GameSound::Click, 2, 0.14, click, 0.8},
        {GameSound::SelectGift, 3, 0.24, selectGift, 0.7, 0.75, "pan=0.6\nr=800\n"},
        {GameSound::Row, 3, 0.34, row, 0.8},
        {GameSound::Row3, 2, 0.55, row3},
        {GameSound::Row4, 2, 0.6, row4},
        {GameSound::Row5, 1, 0.7, row5},
        {GameSound::Swap, 3, 0.18, swap, 0.7},
        {GameSound::SwapBack, 2, 0.24, swapBack, 0.7},
        {GameSound::Help, 1, 0.65, help, 0.7},
        {GameSound::Bad, 2, 0.42, bad, 0.8},
        {GameSound::BadRemove, 1, 0.38, badRemove},
        {GameSound::Block, 2, 0.14, block, 0.8},
        {GameSound::Fall, 3, 0.1, fall, 0.5},
        {GameSound::Magic, 1, 0.6, magic},
        {GameSound::Rainbow, 1, 0.9, raduga},
        {GameSound::Teleport, 2, 0.5, teleport, 0.8},
        {GameSound::Done, 1, 1.0, done},
        {GameSound::Warning, 1, 0.56, warning, 0.7},
        {GameSound::Start, 1, 0.75, start},
        {GameSound::BonusScore, 1, 0.55, bonusScore},
        {GameSound::BonusWand, 1, 0.62, bonusWand},
        {GameSound::Birth, 3, 0.07, birth, 0.3, 0.6},
        {GameSound::DiamondBonus, 1, 0.7, diamondBonus},
        {GameSound::Combo1, 1, 0.7, combo1},
        {GameSound::Combo2, 1, 0.75, combo2},
        {GameSound::Combo3, 1, 0.8, combo3},
        {GameSound::Combo4, 1, 0.85, combo4},
        {GameSound::FlyCell, 2, 0.32, flyCell, 0.6},
        {GameSound::CollectGem, 2, 0.48, collectGem, 0.8},
        {GameSound::Line4, 1, 0.65, line4},
        {GameSound::Line5, 1, 0.85, line5},
        {GameSound::TimeUp, 1, 1.35, timeUp},
        {GameSound::BonusLife, 1, 0.75, bonusLife},
        {GameSound::LevelComplete, 1, 1.35, levelComplete},
        {GameSound::LevelCompletePop, 1, 0.12, levCompPop2, 0.8},
        {GameSound::ScoreTick, 1, 0.03, scoreTick, 0.45},
        {GameSound::LevelCompletePuzzle, 1, 1.35, levelCompletePuzzle},
        {GameSound::Options, 1, 0.3, options, 0.6},
        {GameSound::Dialog, 1, 0.5, dialog, 0.8},
        {GameSound::NewFramePresent, 1, 1.4, newFramePresent},
        {GameSound::IntroPop1, 1, 0.12, introPop1, 0.8},
        {GameSound::IntroPop2, 1, 0.12, introPop2, 0.8},
        {GameSound::NewEpisode, 1, 1.5, newEpisode},
    };
    return recipes;
}

}  // namespace mkdata
