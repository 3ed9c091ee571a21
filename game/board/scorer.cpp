/*
 * Turns the cells cleared in each step of a move into points. During a step, queueScore collects
 * coded entries; scoreStep then scores them all with one factor built from the queue's length and
 * the running chain, empties the queue, awards gems from the step's colour tallies, plays the step
 * sound and may show a combo message. Points go to score and levelScore, are checked for a bonus
 * life, and in FillBar levels also feed pendingProgress. beginLevel resets the per-level counters
 * and the collector; updateMessage runs the message timer that messageShowing reads.
 */
#include "game/board/scorer.h"

#include "effects/field_effects.h"
#include "game/board/game_field.h"

#include <algorithm>

namespace {

// Caps the step factor, so a plain cell never scores more than 100 in one step.
constexpr int MAX_STEP_FACTOR = 10;
// Indexed by min(step, 3), so the fourth step and every later one share the Row5 sound.
constexpr GameSound STEP_SOUNDS[] = { GameSound::Row, GameSound::Row3, GameSound::Row4, GameSound::Row5 };
// Indexed by message type, in the order of the MESSAGE_ constants from 0 to 4.
constexpr GameSound MESSAGE_SOUNDS[] = { GameSound::Combo1, GameSound::Combo2, GameSound::Combo3, GameSound::Combo4,
                                         GameSound::DiamondBonus };

}  // namespace

// For example, level 12 gets 5 slots, and every level above 32 gets 8.
int collectorSlotsFor(int level)
{
    if (level <= 5)
        return 3;
    if (level <= 11)
        return 4;
    if (level <= 17)
        return 5;
    if (level <= 24)
        return 6;
    if (level <= 32)
        return 7;
    return 8;
}

Scorer::Scorer(GameField& field, FieldEffects& effects) : field_(field), effects_(effects)
{
}

// Codes beyond QUEUE_SIZE are dropped without scoring.
void Scorer::queueScore(int code)
{
    if (queueLength_ < QUEUE_SIZE)
        queue_[static_cast<std::size_t>(queueLength_++)] = code;
}

void Scorer::scoreStep(int step, const ColourTallies& tallies)
{
    // For example, 3 queued entries with chain 1 give a factor of 2, so each plain cell scores 20
    // and chain becomes 1.
    const int n = queueLength_;
    // A step that queued nothing (the player's own bad line) would drive
    // the factor below zero and make later cascades of the move lose
    // points; it stays at 0 or more.
    const int factor = std::clamp(n + chain - 2, 0, MAX_STEP_FACTOR);
    // Each queued entry adds 1 to the bar here, and scoreEntry adds a tenth of its points on top.
    if (field_.mode().goal == LevelGoal::FillBar)
        pendingProgress += static_cast<float>(n);
    for (int i = n - 1; i >= 0; --i)
        scoreEntry(queue_[static_cast<std::size_t>(i)], factor);
    queueLength_ = 0;
    // The factor, less one, carries into the move's next step, so long cascades keep their bonus.
    chain = std::max(factor - 1, 0);
    awardGems(tallies);
    field_.playSound(STEP_SOUNDS[std::min(step, 3)]);
    if (!field_.mode().scores)
        return;
    // The sound plays in every mode, but a message only in scoring modes and only after 2, 4, 6 or
    // 8 earlier steps.
    switch (step) {
    case 2: showMessage(MESSAGE_COMBO); break;
    case 4: showMessage(MESSAGE_SUPERCOMBO); break;
    case 6: showMessage(MESSAGE_ULTRACOMBO); break;
    case 8: showMessage(MESSAGE_UNBELIEVABLE); break;
    default: break;
    }
}

void Scorer::scoreEntry(int entry, int factor)
{
    // For example, entry 2017 decodes to k 2 on cell 17 and scores 500; a plain cell scores 10 *
    // factor, a layer adds 50 to that, and k 3 scores a flat 100.
    const int k = entry >= 3000 ? 3 : entry >= 2000 ? 2 : entry >= 1000 ? 1 : 0;
    const int index = entry - 1000 * k;
    const int points = k <= 1 ? 10 * factor + 50 * k : k == 2 ? 500 : 100;
    effects_.SpawnScorePopup(field_.centreX(index), field_.centreY(index), points);
    if (field_.mode().goal == LevelGoal::FillBar)
        pendingProgress += 0.1f * static_cast<float>(points);
    score += points;
    // This runs after each entry, so a threshold crossed partway through a step is granted at
    // once.
    checkBonusLife();
    levelScore += points;
    field_.view.showNumbers();
}

// Each ordinary colour whose tally reaches gemGroup yields a gem: a tally exactly at the threshold
// gives a size-1 gem, a larger one a size-2 gem. The mean packs the gem's position as x + 1000 *
// y.
void Scorer::awardGems(const ColourTallies& tallies)
{
    const int threshold = field_.mode().gemGroup;
    for (int c = 0; c < ORDINARY_COLOURS; ++c) {
        const int tally = tallies.colourTally[static_cast<std::size_t>(c)];
        if (tally < threshold)
            continue;
        const int mean = tallies.colourMean[static_cast<std::size_t>(c)];
        effects_.SpawnGem(mean % 1000, mean / 1000, tally == threshold ? 1 : 2);
        field_.rules.showTip(Tip::FirstGem, mean % 1000, mean / 1000);
        ++gems;
        // Only a size-2 gem in a scoring mode goes to the collector, and the bonus is paid only
        // when that gem fills the last slot.
        if (tally == threshold || !field_.mode().scores || !collectGem())
            continue;
        showMessage(MESSAGE_GEMBONUS);
        score += COLLECTOR_BONUS;
        levelCollectorBonus += COLLECTOR_BONUS;
        field_.view.showNumbers();
    }
}

bool Scorer::collectGem()
{
    if (collectorFilled >= collectorSlots)
        return false;
    // The slots are 48 pixels apart around x 432; with 3 slots, the first sparkle is at 48 * 0 -
    // 72 + 432 = 360.
    effects_.SpawnSparkle(48 * collectorFilled - 24 * collectorSlots + 432, 40);
    ++collectorFilled;
    return collectorFilled == collectorSlots;
}

void Scorer::checkBonusLife()
{
    // Lives come at 250000, 500000 and so on, at most one per call.
    if (!field_.mode().lives || score < (bonusLivesGiven + 1) * BONUS_LIFE_POINTS)
        return;
    ++bonusLivesGiven;
    field_.view.playSound(GameSound::BonusLife);
    field_.rules.addLife();
}

// Gem points count in levelGemPoints, not in levelScore.
void Scorer::addGemPoints(int points)
{
    levelGemPoints += points;
    addScore(points);
}

// Leaves levelScore alone and redraws the whole view, not just the numbers.
void Scorer::addScore(int points)
{
    score += points;
    checkBonusLife();
    field_.view.showNumbers();
    field_.view.redrawAll();
}

void Scorer::showMessage(int type)
{
    // A timer of 0 makes messageShowing true until updateMessage has added 2000 ms.
    messageType = type;
    messageTimer = 0;
    field_.view.playSound(MESSAGE_SOUNDS[type]);
    field_.view.showComboMessage(type);
}

// score, chain, gems and progress carry over from the previous level.
void Scorer::beginLevel(int level)
{
    collectorSlots = collectorSlotsFor(level);
    collectorFilled = 0;
    messageTimer = MESSAGE_HIDDEN_MS;
    levelScore = levelGemPoints = levelCollectorBonus = 0;
    pendingProgress = 0.0f;
}

// The clamp keeps the timer at MESSAGE_HIDDEN_MS, so the message stays hidden.
void Scorer::updateMessage(int ms) { messageTimer = std::min(messageTimer + ms, MESSAGE_HIDDEN_MS); }
