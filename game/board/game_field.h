#pragma once
// The board: a grid of cells, each holding at most one gift, with the
// level's settings, the pictures and sounds the rules use, and the gift
// list that owns every gift.

#include "game/board/cell.h"
#include "game/board/colour_tallies.h"
#include "game/board/field_media.h"
#include "game/board/field_rules.h"
#include "game/board/gift.h"
#include "game/board/level_map.h"
#include "game/board/play_modes.h"
#include "game/board/play_view.h"

#include <array>
#include <list>
#include <string_view>
#include <vector>

class Sprite;

constexpr int BORDER_TILES = 20;

// The board's tuning as the game ships it in "data\common.ini" (pixels per
// millisecond), for values the file lacks or holds damaged.
constexpr float SHIPPED_GIFT_VELOCITY = 0.45f;
constexpr float SHIPPED_FALL_VELOCITY = 0.25f;
constexpr float SHIPPED_DYING_VELOCITY = 0.1f;
constexpr int GIFT_PICTURES = 9;  // colours 0..8

// The pictures the field draws with; null when absent.
struct FieldPictures {
    Sprite* field = nullptr;
    std::array<Sprite*, 4> backgrounds {};  // backgrounds 1..4
    std::array<Sprite*, 2> locks {};  // one chain, two or more
    Sprite* select = nullptr;
    Sprite* teleport = nullptr;
    std::array<Sprite*, GIFT_PICTURES> gifts {};
    Sprite* rainbow = nullptr;
    std::array<Sprite*, GIFT_PICTURES> help {};
    std::array<Sprite*, BORDER_TILES> tiles {};
};

// A pair of cells (a move, a hint) as one number: first * 1000 + second;
// 0 for none.
constexpr int pairOf(int first, int second) { return first * 1000 + second; }
constexpr int pairFirst(int pair) { return pair / 1000; }
constexpr int pairSecond(int pair) { return pair % 1000; }

constexpr int MAX_UNDO = 50;
constexpr int HINT_DELAY_MS = 10000;
// How long a hint keeps playing when no move comes first.
constexpr int HINT_SHOWN_MS = 10000;
// Refills one move may bring before the board is taken to be unable to
// come to rest: on a few cells walled in by holes with no move elsewhere,
// or with one colour, each refill forms a line again. In play a move
// brings at most about fifteen (the worst of 354,000 moves over every
// level), each about a second long.
constexpr int MAX_CASCADE_REFILLS = 40;

// One undo step of the puzzle mode: per cell the gift's colour (0xff for an
// empty cell) and its lock count.
struct UndoSnapshot {
    std::array<unsigned char, MAX_CELLS> colours {};
    std::array<unsigned char, MAX_CELLS> locks {};
};

// The level's settings as its map gives them; every map replaces them (a
// generated level then chooses its own gifts).
struct LevelSettings {
    std::array<int, GIFT_SETTINGS> GIFTS {};
    std::array<int, BONUS_SETTINGS> BONUSES {};
    bool badGiftsAllowed = false;
    bool noOrdinaryColour = false;  // the map enables none: all are used
};

// The level's clock. A map with a time sets it anew, and the level's start
// may relax it; a map without one keeps the clock of the map before.
struct LevelClock {
    int timeLimit = 60000;
    int timeLeft = 60000;
    int mapTimeLimit = 60000;  // as the last map with a time gave it, before the relaxed clock
};

// A level's play, begun anew with every map.
struct LevelPlay {
    int layers = 0;  // background layers left on present cells
    int elapsed = 0;  // ms of play in this level
    bool done = false;  // the goal was met
    int hintTimer = 0;  // ms the board has rested without a hint
    int hint = 0;  // the move the hint shows
    int hintLeftMs = 0;
    std::vector<UndoSnapshot> undoHistory;
};

// One move: from the player's swap, strike or special gift until the board
// rests again, when the next begins.
struct MoveState {
    bool busy = false;  // gifts move or die
    bool moveMade = false;  // gifts were cleared: the board falls and refills next
    int pendingSwapBack = -1;  // the swapped cell, until the swap matched or went back
    bool swapSnapshot = false;  // the swap pushed an undo snapshot (none when the history is full)
    int removedSinceScoring = 0;
    int removedThisMove = 0;
    int scoringSteps = 0;
    int refillsThisMove = 0;
};

// What one frame's step found or left for the next.
struct FrameFlags {
    bool rested = false;  // the step found the board at rest
    bool landed = false;  // a falling gift came to rest
    int layersCleared = 0;
};

// The player's selection and press on the board; a new level has none.
struct Selection {
    int selectedCell = -1;
    bool teleportSelected = false, rainbowSelected = false;
    bool buttonHeld = false;
    int pressX = 0, pressY = 0;
    int markerX = 0, markerY = 0;
    bool markerVisible = false;
};

// The board's tuning from "data\common.ini", read with the field; a value
// missing there, or not a speed (not a number, zero, negative, absurdly
// fast), is the shipped one, and fellBack tells that one was.
struct FieldTuning {
    float giftVelocity = 0.0f;
    float fallVelocity = 0.0f;
    float dyingVelocity = 0.0f;
    bool fellBack = false;
};

class GameField {
public:
    GameField(FieldMedia& media, FieldRules& rules, PlayView& view);
    ~GameField();
    GameField(const GameField&) = delete;
    GameField& operator=(const GameField&) = delete;

    // Replaces the board with the map's; a missing or damaged file leaves
    // the field as it was and returns false.
    bool loadMap(std::string_view path);
    // Replaces the board with a map already read.
    void applyMap(const LevelMap& map);
    // Writes the board and its settings; true when the whole file is in
    // place.
    [[nodiscard]] bool saveMap(std::string_view path) const;
    // The board as a map, as saveMap writes it.
    LevelMap toLevelMap() const;

    // The cell under a screen point, or -1.
    int cellAt(int x, int y) const;

    // Links a new gift into the gift list (newest first) and returns it.
    Gift& addGift();
    // Unlinks and frees a gift.
    void removeGift(Gift* gift);
    // Frees every gift.
    void removeAllGifts();
    const std::list<Gift>& giftList() const { return gifts_; }

    // A new gift with a random colour and kind, in the gift list.
    Gift& makeGift(bool initial);
    // Gives every present cell without a gift a new initial gift.
    void fillEmptyCells();
    void applyPendingLocks();

    // Input from the game screen (button 1 left, 2 right).
    void onButtonDown(int button, int x, int y);
    void onButtonUp(int button);
    void onMouseMove(int x, int y);
    // The per-frame step.
    void update(int ms);

    // Moves and matches.
    void swapCells(int a, int b);
    bool findMatches();
    void clearCell(int index, bool immediate);
    bool hasLine() const;
    // The first possible move as a cell pair, or 0.
    int findMove() const;

    // Falling and refill.
    void gravityAnimated();
    void gravityInstant();
    void prepareBoard();
    void ensureMove();
    void recolourGrowing();

    // Special gifts, special cells and the wand.
    void applyRainbow(int target, int rainbow);
    void teleport(int from, int target);
    void strikeWithWand(int index);
    // Plays the hint animation of a move's two gifts at once, over and over
    // until a move starts or HINT_SHOWN_MS have passed.
    void showHint(int move);
    // The move the hint shows now, 0 for none.
    int hintShown() const { return play_.hint; }
    void collectScoreCell(int index, bool byLine);
    void collectWandCell(int index, bool byLine);
    void removeLayer(int index);

    // The puzzle mode's undo history.
    // A snapshot of the board onto the history; false when none was taken
    // (not the puzzle, or MAX_UNDO kept already).
    bool pushSnapshot();
    void dropSnapshot();
    void undo();

    // Sounds of the field, at full volume without pan.
    void playSound(GameSound sound);
    FieldEffects& effects() { return rules.effects(); }

    // The mode played, by its number; its row says what the mode decides.
    void setMode(int number);
    const PlayMode& mode() const { return *mode_; }
    int modeNumber() const { return modeNumber_; }
    bool playsAgainstClock() const { return mode_->clock != ModeClock::None; }
    bool isSelectable(int index) const;
    bool isUnlocked(int index) const;
    bool areNeighbours(int a, int b) const;
    int colourAt(int index) const;
    int row(int index) const { return index / width; }
    int column(int index) const { return index % width; }

    Cell& cell(int index) { return cells[static_cast<std::size_t>(index)]; }
    const Cell& cell(int index) const { return cells[static_cast<std::size_t>(index)]; }
    int centreX(int index) const { return cell(index).x + CELL_SIZE / 2; }
    int centreY(int index) const { return cell(index).y + CELL_SIZE / 2; }
    // Places a gift at the centre of a cell and gives it to the cell.
    void placeGift(int index, Gift& gift);

    // Grid.
    int width = 14, height = 10, count = MAX_CELLS;
    int originX = 250, originY = 70;
    std::array<Cell, MAX_CELLS> cells;

    // The board's state, grouped by how long each part lives.
    const LevelSettings& levelSettings() const { return level_; }
    const LevelClock& clock() const { return clock_; }
    const LevelPlay& levelPlay() const { return play_; }
    const ColourTallies& stepTallies() const { return tallies_; }
    const MoveState& currentMove() const { return move_; }
    const FrameFlags& lastFrame() const { return frame_; }
    const Selection& selection() const { return selection_; }
    const FieldTuning& tuning() const { return tuning_; }

    // A generated level's gift settings over the map's.
    void setGiftSetting(int index, int value) { level_.GIFTS[static_cast<std::size_t>(index)] = value; }
    void setBonusSetting(int index, int value) { level_.BONUSES[static_cast<std::size_t>(index)] = value; }
    // The clock of a level begun: its limit, all of it left.
    void startClock(int limitMs) { clock_.timeLimit = clock_.timeLeft = limitMs; }
    // The time left, as a saved game restores it or a hint charges it.
    void setTimeLeft(int ms) { clock_.timeLeft = ms; }
    // The level's time played, as a saved game restores it.
    void setElapsed(int ms) { play_.elapsed = ms; }
    // Speeds other than the tuning file's (the simulator's, the benchmark's).
    void setTuning(const FieldTuning& tuning) { tuning_ = tuning; }
    // The cached board image is out of date until the screen draws it anew.
    bool redrawWanted() const { return redraw_; }
    void requestRedraw() { redraw_ = true; }
    void redrawDone() { redraw_ = false; }

    FieldPictures pictures;
    FieldMedia& media;
    FieldRules& rules;
    PlayView& view;

private:
    void selectCell(int index);
    void deselectCell(int index);
    void clearSelection();
    void setSpecialFlags(int index);
    void strikeArmedWand(int index);
    void dragTo(int x, int y);
    void swapMotion(int a, int b);
    void swapBack();
    bool scanLines(bool immediate);
    bool scanLine(int first, int step, int length, bool immediate);
    bool scanSquares(bool immediate);
    // Clears a cell of a match, remembering its colour for the groups.
    void clearMatched(int index, int colour, bool immediate);
    // Reports the size of every group the last search matched.
    void countGroups();
    bool anyLineOfThree() const;
    bool anySquare() const;
    int findLineMove() const;
    int findCubeMove() const;
    void runHint(int move, int ms);
    void keepHint(int ms);
    void playHintOn(int move);
    void tallyColour(int colour, int index);
    bool updateCell(int index, int ms);
    void advanceTime(int ms);
    bool goalMet() const;
    void checkGoal();
    void resolveBusyBoard(int ms);
    void rest(int ms);
    void refillAfterMove();
    // Ends the level as one whose board cannot be given a move: the
    // endless modes fill their goal, and the level is won.
    void endWithoutMove();
    bool replaceRandomGift();
    void loadPictures();
    void loadTuning();
    bool colourEnabled(int colour) const;
    int drawChoice(int outcomes);
    bool drawChance(int perThousand);

    const PlayMode* mode_ = &playMode(MODE_QUEST);
    int modeNumber_ = MODE_QUEST;
    std::list<Gift> gifts_;
    std::array<int, MAX_CELLS> matchedColour_ {};  // -1 for cells the search did not match

    LevelSettings level_;
    LevelClock clock_;
    LevelPlay play_;
    ColourTallies tallies_;
    MoveState move_;
    FrameFlags frame_;
    Selection selection_;
    FieldTuning tuning_;
    // Where the mouse was last seen over the screen; it stays from level to
    // level, as the mouse does.
    int mouseX_ = -1, mouseY_ = -1;
    bool redraw_ = false;
};
