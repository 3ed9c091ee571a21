/*
 * Runs a GameField and its Scorer without a window. A level start loads a map, clears won, failed
 * and elapsed time, and hands the level number to the scorer before the mode's own start. Clicks
 * and drags are replayed at a cell's centre as a mouse move, a button down, an optional second
 * move and a button up. Each frame advances the combo message, moves the goal bar and steps the
 * field until the level is won or failed. Tips, won, failed and dialogs reach the sink as text
 * lines.
 */
#include "game/headless_game.h"

#include "game/generated_levels.h"

#include <algorithm>

// The members are built in the order the header declares them, so the field exists before the
// scorer is given it.
HeadlessGame::HeadlessGame(FieldMedia& media, FieldEffects& effects, std::function<void(const std::string&)> sink)
    : field(media, *this), scorer(field, *this, effects), effects_(effects), sink_(std::move(sink))
{
}

bool HeadlessGame::startLevel(std::string_view mapPath, int mode, int levelNumber, bool start)
{
    LevelMap map;
    // An empty path fails without any read.
    if (mapPath.empty() || !readLevelMap(mapPath, map))
        return false;
    startLevel(map, mode, levelNumber, start);
    return true;
}

void HeadlessGame::startLevel(const LevelMap& map, int mode, int levelNumber, bool start)
{
    field.mode = mode;
    level = levelNumber;
    field.applyMap(map);
    won = failed = false;
    field.done = false;
    field.elapsed = 0;
    scorer.beginLevel(level);
    // Without start, the map's pending locks are applied and nothing else, which is also all a
    // puzzle start does.
    if (start)
        beginLevel();
    else
        field.applyPendingLocks();
}

void HeadlessGame::beginLevel()
{
    switch (field.mode) {
    // A puzzle keeps its map as laid out: it returns before the fill and preparation below.
    case MODE_PUZZLE:
        field.applyPendingLocks();
        return;
    case MODE_QUEST:
        field.timeLeft = field.timeLimit;
        break;
    // Action, cube and any other mode get generated colours and a fresh goal for the level number.
    default:
        setGeneratedLevel(field, level);
        scorer.goal = goalFor(level);
        scorer.progress = 0.0f;
        break;
    }
    field.fillEmptyCells();
    field.prepareBoard();
}

void HeadlessGame::clickCell(int index, int button)
{
    const int x = field.centreX(index), y = field.centreY(index);
    field.onMouseMove(x, y);
    field.onButtonDown(button, x, y);
    field.onButtonUp(button);
}

void HeadlessGame::dragCell(int index, int dx, int dy)
{
    const int x = field.centreX(index), y = field.centreY(index);
    field.onMouseMove(x, y);
    field.onButtonDown(1, x, y);
    field.onMouseMove(x + dx, y + dy);
    field.onButtonUp(1);
}

void HeadlessGame::frame(int ms)
{
    scorer.updateMessage(ms);
    if (field.mode == MODE_ACTION || field.mode == MODE_CUBE) {
        // The bar moves at most goal/300 per frame, whatever ms is: with goal 3000, 25 pending
        // points arrive as 10, 10 and 5 over three frames.
        const float share = std::min(scorer.pendingProgress, static_cast<float>(scorer.goal) / 300.0f);
        if (share > 0.0f) {
            scorer.progress += share;
            scorer.pendingProgress -= share;
        }
    }
    if (!won && !failed)
        field.update(ms);
}

void HeadlessGame::spendWand()
{
    --wands;
    armed = false;
}

void HeadlessGame::fillGoal()
{
    scorer.progress = static_cast<float>(scorer.goal);
    scorer.pendingProgress = 0.0f;
}

bool HeadlessGame::showTip(int index, int, int)
{
    // Tip 3 shows on level 1 every time it is asked; its flag is set but never checked.
    if (index == 3) {
        if (level != 1)
            return false;
    } else if (tipShown[static_cast<std::size_t>(index)]) {
        return false;
    }
    tipShown[static_cast<std::size_t>(index)] = true;
    report("tip " + std::to_string(index));
    return true;
}

void HeadlessGame::reportWon()
{
    // Each result is reported once per level, since startLevel clears both flags.
    if (!won)
        report("won");
    won = true;
}

void HeadlessGame::reportFailed()
{
    if (!failed)
        report("failed");
    failed = true;
}

FieldDialog* HeadlessGame::openDialog(const char* name)
{
    report(std::string("dialog ") + name);
    // Every dialog is this one object, whose advance and draw do nothing.
    return &dialog_;
}

void HeadlessGame::report(const std::string& line) const
{
    if (sink_)
        sink_(line);
}
