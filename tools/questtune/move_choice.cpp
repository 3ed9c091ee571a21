/*
 * Lists the moves a simulated player could make on a GameField and picks the one that player
 * notices. possibleMoves copies the board's colours into one BoardGuess, then for each selectable
 * cell tries a swap, a rainbow's recolouring or a teleport's exchange on a fresh copy, marks the
 * lines of three through the changed cells and values them. noticedMove then takes the best-valued
 * move from a random sample of the candidates.
 */
#include "tools/questtune/move_choice.h"

#include "game/board/gift.h"

#include <algorithm>
#include <array>

namespace {

// The colours of the board after a move, and the value of the lines the
// moved cells then complete.
class BoardGuess {
public:
    explicit BoardGuess(const GameField& field) : field_(field)
    {
        lowestLayer_.fill(-1);
        for (int i = 0; i < field.count; ++i) {
            colours_[static_cast<std::size_t>(i)] = field.colourAt(i);
            // Cells are visited in index order and each overwrites its column's entry, so the last
            // cell with a layer in that order is kept.
            if (field.cell(i).present && field.cell(i).background > 0)
                lowestLayer_[static_cast<std::size_t>(field.column(i))] = field.row(i);
        }
    }

    int colour(int i) const { return colours_[static_cast<std::size_t>(i)]; }
    void setColour(int i, int c) { colours_[static_cast<std::size_t>(i)] = c; }
    void exchange(int a, int b) { std::swap(colours_[static_cast<std::size_t>(a)], colours_[static_cast<std::size_t>(b)]); }

    // Marks the cells of the lines of three or more through cell i.
    void markLinesThrough(int i, std::array<bool, MAX_CELLS>& marked) const
    {
        markRun(i, 1, marked);
        markRun(i, field_.width, marked);
    }

    // The move's value from the marked cells; 0 when nothing is cleared.
    PlayerMove value(int first, int second, const std::array<bool, MAX_CELLS>& marked) const
    {
        PlayerMove move {first, second, 0, false};
        for (int i = 0; i < field_.count; ++i) {
            if (!marked[static_cast<std::size_t>(i)])
                continue;
            move.value += cellValue(i, move.touchesLayer);
            // A cleared cell above its column's layer row stirs the layer and adds 1; a column
            // without a layer holds -1, which no row is below.
            if (field_.row(i) < lowestLayer_[static_cast<std::size_t>(field_.column(i))]) {
                move.stirsLayer = true;
                ++move.value;
            }
        }
        return move;
    }

private:
    bool inLine(int i, int step, int k) const
    {
        const int j = i + step * k;
        if (j < 0 || j >= field_.count)
            return false;
        // Horizontal runs must stay in one row so they do not wrap to the next; vertical steps
        // only need to stay on the board.
        return step != 1 || field_.row(j) == field_.row(i);
    }

    void markRun(int i, int step, std::array<bool, MAX_CELLS>& marked) const
    {
        const int c = colour(i);
        // A negative colour never forms a line.
        if (c < 0)
            return;
        int low = 0, high = 0;
        // Extends the run both ways while the colour holds; cells at i - 1, i and i + 1 give low
        // -1 and high 1, a span of 2, which is three cells.
        while (inLine(i, step, low - 1) && colour(i + step * (low - 1)) == c)
            --low;
        while (inLine(i, step, high + 1) && colour(i + step * (high + 1)) == c)
            ++high;
        if (high - low < 2)
            return;
        for (int k = low; k <= high; ++k)
            marked[static_cast<std::size_t>(i + step * k)] = true;
    }

    int cellValue(int i, bool& touchesLayer) const
    {
        const Cell& cell = field_.cell(i);
        // A player's own line of bad gifts lays new layers: worth avoiding.
        if (colour(i) == COLOUR_BAD)
            return -4;
        const bool locked = cell.gift && cell.gift->lock > 0;
        if (locked)
            return 3;
        if (cell.background > 0)
            touchesLayer = true;
        // Plain cells are worth 1, cells under a layer 4 and cells under a layer of
        // BACKGROUND_SCORE or more 5: a plain line of three is 3, and one with a single layered
        // cell is 6.
        return cell.background >= BACKGROUND_SCORE ? 5 : 1 + 3 * (cell.background > 0);
    }

    const GameField& field_;
    std::array<int, MAX_CELLS> colours_ {};
    std::array<int, MAX_CELLS> lowestLayer_ {};  // per column the lowest row with a layer, or -1
};

bool isKind(const GameField& field, int i, int kind)
{
    const Gift* gift = field.cell(i).gift;
    return gift && gift->kind == kind;
}

// Tries one move on a guess of the board: the cells whose colours change
// complete lines or they do not.
void tryMove(const BoardGuess& guess, int first, int second, std::vector<PlayerMove>& moves)
{
    std::array<bool, MAX_CELLS> marked {};
    guess.markLinesThrough(first, marked);
    guess.markLinesThrough(second, marked);
    // Only moves that clear something are kept.
    if (std::find(marked.begin(), marked.end(), true) != marked.end())
        moves.push_back(guess.value(first, second, marked));
}

void addSwaps(const GameField& field, const BoardGuess& board, int i, std::vector<PlayerMove>& moves)
{
    // Only the right and lower neighbours are tried, so each pair of cells is tried once;
    // areNeighbours rejects pairs that are not adjacent.
    for (int j : {i + 1, i + field.width}) {
        if (j >= field.count || !field.areNeighbours(i, j) || !field.isSelectable(j))
            continue;
        BoardGuess guess = board;
        guess.exchange(i, j);
        tryMove(guess, i, j, moves);
    }
}

void addRainbows(const GameField& field, const BoardGuess& board, int rainbow, std::vector<PlayerMove>& moves)
{
    for (int j : {rainbow - 1, rainbow + 1, rainbow - field.width, rainbow + field.width}) {
        if (j < 0 || j >= field.count || !field.areNeighbours(rainbow, j) || !field.isSelectable(j) ||
            isKind(field, j, KIND_RAINBOW))
            continue;
        BoardGuess guess = board;
        // The rainbow takes the neighbour's colour, and only lines through the rainbow cell are
        // checked; second is then set to the neighbour, so one rainbow can give up to four moves.
        guess.setColour(rainbow, board.colour(j));
        const std::size_t before = moves.size();
        tryMove(guess, rainbow, rainbow, moves);
        if (moves.size() > before)
            moves.back().second = j;
    }
}

void addTeleports(const GameField& field, const BoardGuess& board, int from, std::vector<PlayerMove>& moves)
{
    // A teleport can exchange with any other selectable cell on the board.
    for (int j = 0; j < field.count; ++j) {
        if (j == from || !field.isSelectable(j))
            continue;
        BoardGuess guess = board;
        guess.exchange(from, j);
        tryMove(guess, from, j, moves);
    }
}

}  // namespace

std::vector<PlayerMove> possibleMoves(const GameField& field)
{
    const BoardGuess board(field);
    std::vector<PlayerMove> moves;
    for (int i = 0; i < field.count; ++i) {
        if (!field.isSelectable(i))
            continue;
        // A selected rainbow or teleport gift acts on the next click
        // instead of swapping.
        if (isKind(field, i, KIND_RAINBOW))
            addRainbows(field, board, i, moves);
        else if (isKind(field, i, KIND_TELEPORT))
            addTeleports(field, board, i, moves);
        else
            addSwaps(field, board, i, moves);
    }
    return moves;
}

PlayerMove noticedMove(const std::vector<PlayerMove>& moves, int glance, std::mt19937& eye)
{
    PlayerMove best;
    if (moves.empty())
        return best;
    // Shuffles a copy and keeps the first glance moves, or all of them when fewer exist;
    // max_element returns the first of equal values, so ties go to the earlier move in the
    // shuffled order.
    std::vector<PlayerMove> seen = moves;
    std::shuffle(seen.begin(), seen.end(), eye);
    seen.resize(std::min<std::size_t>(seen.size(), static_cast<std::size_t>(glance)));
    return *std::max_element(seen.begin(), seen.end(),
                             [](const PlayerMove& a, const PlayerMove& b) { return a.value < b.value; });
}
