#include "tools/questtune/quest_run.h"

#include "foundation/game_random.h"
#include "effects/field_effects.h"
#include "game/board/gift.h"
#include "game/board/headless_game.h"
#include "tools/questtune/move_choice.h"

#include <algorithm>
#include <random>

namespace {

constexpr int FRAME_MS = 20;
constexpr int QUEST_WANDS = 5;
// Play that outlasts the limit by this much is given up as lost.
constexpr int OVERTIME_MS = 120000;

class QuestPlayer {
public:
    QuestPlayer(int level, unsigned seed, const QuestPace& pace) : level_(level), eye_(seed), pace_(pace)
    {
        gameRandom.seed(seed);
    }

    QuestResult play(const std::string& mapPath)
    {
        QuestResult result;
        if (!game_.startLevel(mapPath, MODE_QUEST, level_, true))
            return result;
        game_.wands = QUEST_WANDS;
        result.loaded = true;
        result.limitMs = game_.field.clock().timeLimit;
        int nextMoveAt = 0;
        while (!over()) {
            waitUntil(nextMoveAt);
            if (over())
                break;
            nextMoveAt = game_.field.levelPlay().elapsed + pace_.moveEveryMs;
            takeTurn(result);
        }
        result.won = game_.won;
        const LevelClock& clock = game_.field.clock();
        result.usedMs = game_.won ? clock.timeLimit - clock.timeLeft : result.limitMs;
        return result;
    }

private:
    bool over() const
    {
        const GameField& field = game_.field;
        return game_.won || game_.failed || field.levelPlay().elapsed > field.clock().timeLimit + OVERTIME_MS;
    }

    void frame() { game_.frame(FRAME_MS); }

    // Time passes until the moment has come and the board rests.
    void waitUntil(int moment)
    {
        do
            frame();
        while (!over() && (game_.field.levelPlay().elapsed < moment || !game_.resting()));
    }

    void takeTurn(QuestResult& result)
    {
        std::vector<PlayerMove> moves = possibleMoves(game_.field);
        const auto ontoLayer = [](const PlayerMove& m) { return m.touchesLayer; };
        const bool reachesLayer = std::any_of(moves.begin(), moves.end(), ontoLayer);
        idleTurns_ = reachesLayer ? 0 : idleTurns_ + 1;
        if (pace_.endgameCells > 0 && layeredCells() <= pace_.endgameCells)
            focusOnLayers(moves, reachesLayer);
        if (wandDue(moves.empty()) && strikeLayer()) {
            ++result.wandsUsed;
            idleTurns_ = 0;
            return;
        }
        const PlayerMove move = noticedMove(moves, pace_.glance, eye_);
        if (move.first < 0)
            return;
        game_.clickCell(move.first);
        game_.clickCell(move.second);
        ++result.moves;
    }

    // A wand when stuck, or with a pace that keeps them for the end,
    // every turn once the clock runs that low.
    bool wandDue(bool stuck) const
    {
        if (pace_.wandsInLastMs > 0)
            return game_.field.clock().timeLeft <= pace_.wandsInLastMs;
        return stuck || idleTurns_ >= pace_.patience;
    }

    // Near the end a person looks at the last layered cells: moves onto
    // them, or else moves that bring new gifts down onto them.
    static void focusOnLayers(std::vector<PlayerMove>& moves, bool reachesLayer)
    {
        const auto aside = [reachesLayer](const PlayerMove& m) { return reachesLayer ? !m.touchesLayer : !m.stirsLayer; };
        if (!std::all_of(moves.begin(), moves.end(), aside))
            std::erase_if(moves, aside);
    }

    int layeredCells() const
    {
        const GameField& field = game_.field;
        int cells = 0;
        for (int i = 0; i < field.count; ++i)
            cells += field.cell(i).present && field.cell(i).background > 0;
        return cells;
    }

    // The wand on the most valuable layered cell with a free gift.
    bool strikeLayer()
    {
        const GameField& field = game_.field;
        int target = -1;
        for (int i = 0; i < field.count; ++i) {
            if (field.isSelectable(i) && field.cell(i).background > 0 &&
                (target < 0 || field.cell(i).background > field.cell(target).background))
                target = i;
        }
        if (game_.wands <= 0 || target < 0)
            return false;
        game_.armed = true;
        game_.clickCell(target);
        return true;
    }

    NoFieldMedia media_;
    NoFieldEffects effects_;
    HeadlessGame game_ {media_, effects_};
    int level_;
    std::mt19937 eye_;
    QuestPace pace_;
    int idleTurns_ = 0;
};

}  // namespace

QuestResult playQuestLevel(const std::string& mapPath, int level, unsigned seed, const QuestPace& pace)
{
    QuestPlayer player(level, seed, pace);
    return player.play(mapPath);
}
