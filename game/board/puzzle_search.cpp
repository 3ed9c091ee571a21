/*
 * Searches a puzzle's moves breadth first for a shortest way to win. PuzzleBoard lists and plays
 * each move from a stored resting map. Each node keeps its parent's index and the move from it, so
 * a won node's moves are rebuilt by walking back through the parents.
 */
#include "game/board/puzzle_search.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace {

struct Node {
    LevelMap board;
    int parent = -1;  // index of the node it was reached from
    PuzzleMove move;  // the move from the parent
    int depth = 0;
};

// Follows parent links back to the root (parent -1), then reverses, so the first move comes first;
// the root yields an empty path.
std::vector<PuzzleMove> pathTo(const std::vector<Node>& nodes, int index)
{
    std::vector<PuzzleMove> path;
    for (; nodes[static_cast<std::size_t>(index)].parent >= 0; index = nodes[static_cast<std::size_t>(index)].parent)
        path.push_back(nodes[static_cast<std::size_t>(index)].move);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

SearchResult solvePuzzle(PuzzleBoard& board, const LevelMap& map, int maxDepth, long maxBoards)
{
    SearchResult result;
    const Position start = board.start(map);
    // A map that starts won is solved with an empty solution; one that starts stuck is unsolved.
    // Neither is searched.
    if (start.outcome != Outcome::Playing) {
        result.solved = start.outcome == Outcome::Won;
        return result;
    }
    std::vector<Node> nodes {{start.board, -1, {}, 0}};
    std::unordered_set<std::string> seen {giftKey(start.board)};
    long movesCounted = 0;
    // The queue is the node list itself: nodes are appended in order of
    // depth and searched from the front.
    for (std::size_t next = 0; next < nodes.size(); ++next) {
        // Nodes sit in order of depth, so the first node at maxDepth ends the whole search. With
        // UNBOUNDED_SEARCH (-1) the count, starting at 0, never equals maxBoards.
        if (nodes[next].depth >= maxDepth || result.boardsSearched == maxBoards)
            break;
        const std::vector<PuzzleMove> moves = board.moves(nodes[next].board);
        if (next == 0)
            result.startBranching = static_cast<int>(moves.size());
        movesCounted += static_cast<long>(moves.size());
        ++result.boardsSearched;
        for (const PuzzleMove move : moves) {
            Position reached = board.play(nodes[next].board, move);
            // Boards are told apart by their gift key alone, and a won board is added to seen like
            // any other.
            if (reached.outcome == Outcome::Stuck || !seen.insert(giftKey(reached.board)).second)
                continue;
            nodes.push_back({std::move(reached.board), static_cast<int>(next), move, nodes[next].depth + 1});
            if (reached.outcome == Outcome::Won) {
                result.solved = true;
                result.solution = pathTo(nodes, static_cast<int>(nodes.size() - 1));
                break;
            }
        }
        if (result.solved)
            break;
    }
    result.boardsSeen = static_cast<long>(seen.size());
    if (result.boardsSearched > 0)
        result.meanBranching = static_cast<double>(movesCounted) / static_cast<double>(result.boardsSearched);
    return result;
}
