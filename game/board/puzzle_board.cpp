#include "game/board/puzzle_board.h"

#include <utility>

namespace {

constexpr int FRAME_MS = 20;
constexpr int SETTLE_LIMIT_MS = 120000;

void ignore(const std::string&) {}

}  // namespace

PuzzleBoard::PuzzleBoard() : media_(ignore), effects_(ignore), game_(media_, effects_) {}

bool PuzzleBoard::tuned() const { return !game_.field.tuning().fellBack; }

// A puzzle level starts with its map's locks applied and nothing else, so
// a board needs no more than that (and no player's record is read).
void PuzzleBoard::load(const LevelMap& board) { game_.startLevel(board, MODE_PUZZLE, 1, false); }

Position PuzzleBoard::settle()
{
    for (int waited = 0; waited < SETTLE_LIMIT_MS; waited += FRAME_MS) {
        game_.frame(FRAME_MS);
        if (game_.won)
            return {Outcome::Won, game_.field.toLevelMap()};
        if (game_.endedWithoutMove())
            break;
        if (game_.resting())
            return {Outcome::Playing, game_.field.toLevelMap()};
    }
    return {Outcome::Stuck, game_.field.toLevelMap()};
}

Position PuzzleBoard::start(const LevelMap& map)
{
    load(map);
    return settle();
}

bool PuzzleBoard::isRainbow(int index) const
{
    const Gift* gift = game_.field.cell(index).gift;
    return gift && gift->kind == KIND_RAINBOW;
}

// Exchanges the two gifts in place, asks the rules for a line and puts
// them back.
bool PuzzleBoard::swapMakesLine(int a, int b)
{
    GameField& field = game_.field;
    std::swap(field.cell(a).gift, field.cell(b).gift);
    const bool line = field.hasLine();
    std::swap(field.cell(a).gift, field.cell(b).gift);
    return line;
}

std::vector<PuzzleMove> PuzzleBoard::moves(const LevelMap& board)
{
    load(board);
    const GameField& field = game_.field;
    std::vector<PuzzleMove> found;
    for (int a = 0; a < field.count; ++a) {
        const int neighbours[] = {field.column(a) + 1 < field.width ? a + 1 : -1,
                                  field.row(a) + 1 < field.height ? a + field.width : -1};
        for (const int b : neighbours) {
            if (b < 0 || !field.isSelectable(a) || !field.isSelectable(b))
                continue;
            // A click on a rainbow gift first spends it on the other gift;
            // a swap moves it only when the other gift is clicked first.
            const bool rainbowA = isRainbow(a), rainbowB = isRainbow(b);
            if (rainbowA != rainbowB)
                found.push_back(rainbowA ? PuzzleMove {a, b} : PuzzleMove {b, a});
            if (swapMakesLine(a, b))
                found.push_back(rainbowA ? PuzzleMove {b, a} : PuzzleMove {a, b});
        }
    }
    return found;
}

Position PuzzleBoard::play(const LevelMap& board, PuzzleMove move)
{
    load(board);
    game_.clickCell(move.first);
    game_.clickCell(move.second);
    return settle();
}

std::string giftKey(const LevelMap& board)
{
    std::string key;
    key.reserve(board.cells.size() * 2);
    for (const MapCell& cell : board.cells) {
        key += static_cast<char>(cell.code);
        key += static_cast<char>(cell.extra);
    }
    return key;
}
