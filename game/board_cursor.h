#pragma once
// The keyboard's cursor on the board: a cell the arrow keys move over the
// present cells, hidden until the first arrow key of a level.

class GameField;

class BoardCursor {
public:
    bool shown() const { return cell_ >= 0; }
    int cell() const { return cell_; }
    // Hidden again; the next arrow shows it at the board's centre.
    void hide() { cell_ = -1; }
    // Shows it at the board's centre the first time; afterwards steps to
    // the nearest present cell that way (staying at the edge).
    void move(const GameField& field, int dx, int dy);
    // Puts it on a cell (a click there) when it is shown.
    void follow(int index);
    // Shows it on a cell.
    void place(int index) { cell_ = index; }

private:
    int cell_ = -1;
};

// The present cell nearest the middle of the board (the box around its
// present cells), -1 on an empty board.
int centreCell(const GameField& field);

// The cell next to index that way, -1 beyond the grid's edge.
int neighbourCell(const GameField& field, int index, int dx, int dy);
