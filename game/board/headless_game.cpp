/*
 * Builds the windowless play state with optional records and settings, starts levels from map
 * files, and steps frames. It drives the field with mouse events aimed at cell centres, and turns
 * the play view's callbacks into text lines for the sink.
 */
#include "game/board/headless_game.h"

#include "game/board/level_map.h"

namespace {

// Saves nothing and holds no state, so one serves every game.
PlayRecords& noRecords()
{
    static PlayRecords none;
    return none;
}

}  // namespace

// The shorter constructors delegate to the full one. Without records they use the shared
// noRecords; without settings they use ownSettings, whose base is built before PlayState.
HeadlessGame::HeadlessGame(FieldMedia& media, FieldEffects& effects, std::function<void(const std::string&)> sink)
    : HeadlessGame(media, effects, noRecords(), std::move(sink))
{
}

HeadlessGame::HeadlessGame(FieldMedia& media, FieldEffects& effects, PlayRecords& records,
                           std::function<void(const std::string&)> sink)
    : HeadlessGame(media, effects, records, ownSettings, std::move(sink))
{
}

// The game passes itself to PlayState as the PlayView that receives tips, screens and level ends.
HeadlessGame::HeadlessGame(FieldMedia& media, FieldEffects& effects, PlayRecords& records, PlaySettings& settings,
                           std::function<void(const std::string&)> sink)
    : PlayState(media, effects, *this, records, settings), sink_(std::move(sink))
{
    // A game in progress, as the tools have always started it.
    level = 1;
    lives = START_LIVES;
    wands = START_WANDS;
}

bool HeadlessGame::startLevel(std::string_view mapPath, int mode, int levelNumber, bool start)
{
    LevelMap map;
    // An empty path or an unreadable map returns false before the field is touched.
    if (mapPath.empty() || !readLevelMap(mapPath, map))
        return false;
    playMap(map, mode, levelNumber, start);
    return true;
}

void HeadlessGame::frame(int ms)
{
    advanceMessage(ms);
    moveGoalBar();
    stepField(ms);
}

void HeadlessGame::clickCell(int index, int button)
{
    const int x = field.centreX(index), y = field.centreY(index);
    // The mouse move comes before the press, so the field sees the pointer over the cell, as it
    // would in a real click.
    field.onMouseMove(x, y);
    field.onButtonDown(button, x, y);
    field.onButtonUp(button);
}

void HeadlessGame::dragCell(int index, int dx, int dy)
{
    const int x = field.centreX(index), y = field.centreY(index);
    field.onMouseMove(x, y);
    field.onButtonDown(1, x, y);
    // The move between press and release is what makes this a drag toward a neighbour rather than
    // a click.
    field.onMouseMove(x + dx, y + dy);
    field.onButtonUp(1);
}

// The tip's position is ignored; only its section is reported.
bool HeadlessGame::openTutorial(Tip tip, int, int)
{
    report("tip " + std::to_string(tipSection(tip)));
    return true;
}

void HeadlessGame::openScreen(const char* name) { report(std::string("screen ") + name); }

void HeadlessGame::levelEnded(bool won) { report(won ? "won" : "failed"); }

void HeadlessGame::report(const std::string& line) const
{
    // With an empty sink, reports are dropped.
    if (sink_)
        sink_(line);
}
