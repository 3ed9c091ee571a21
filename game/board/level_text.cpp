/*
 * Turns a level map into the designers' text form and parses that text back. describeLevelMap
 * prints the header settings as keyword lines, followed by the grid from describeGrid at three
 * characters per cell. parseLevelText reads the text line by line and hands header keywords to
 * TextReader, which checks each value's range. It collects the remaining lines as grid rows, and
 * only at the end does TextReader::grid size the board and decode each three-character cell. All
 * settings must come before the first grid row, and the output map is written only when the whole
 * text parses.
 */
#include "game/board/level_map.h"

#include <cstdio>
#include <sstream>

namespace {

char giftSymbol(const MapCell& cell)
{
    // Codes 1 to 8 are the eight colours, printed as '0' to '7'; code 9 is a bad gift.
    if (cell.code >= 1 && cell.code <= 8)
        return static_cast<char>('0' + cell.code - 1);
    if (cell.code == 9)
        return 'b';
    if (cell.code == CODE_RAINBOW)
        return 'r';
    // A teleport gift shows its colour, taken from extra, in the gift place, and its lock place
    // then holds 't'.
    if (cell.code == CODE_TELEPORT)
        return static_cast<char>('0' + cell.extra % 10);
    // Any other code, CODE_EMPTY included, prints as no gift.
    return '.';
}

char lockSymbol(const MapCell& cell)
{
    if (cell.code == CODE_TELEPORT)
        return 't';
    // Lock counts above 9 are shown as 9 so they stay one character: extra 12 prints '9'.
    return static_cast<char>('0' + (cell.extra > 9 ? 9 : cell.extra));
}

}  // namespace

std::string describeGrid(const LevelMap& map)
{
    std::string text;
    for (int row = 0; row < map.height; ++row) {
        for (int column = 0; column < map.width; ++column) {
            const MapCell& cell = map.cells[static_cast<std::size_t>(row * map.width + column)];
            if (!cell.present) {
                text += "#  ";
                continue;
            }
            text += static_cast<char>('0' + cell.background);
            text += giftSymbol(cell);
            text += lockSymbol(cell);
        }
        text += '\n';
    }
    return text;
}

std::string describeLevelMap(const LevelMap& map)
{
    // Even at full int width the five numbers and the fixed text stay well under 160 characters,
    // so snprintf does not cut the line.
    char line[160];
    std::string text;
    std::snprintf(line, sizeof line, "origin %d %d\nwidth %d\nheight %d\nmode %d\n", map.originX, map.originY,
                  map.width, map.height, map.mode);
    text += line;
    // Writes the tag and its values on one line, in the form the parser's settings reader expects
    // back.
    auto appendValues = [&text](const char* tag, const auto& values) {
        text += tag;
        for (std::uint8_t value : values)
            text.append(" ").append(std::to_string(value));
        text += '\n';
    };
    appendValues("GIFTS", map.gifts);
    appendValues("BONUSES", map.bonuses);
    text.append("time ").append(std::to_string(map.timeSeconds)).append("\n");
    return text + describeGrid(map);
}

namespace {

struct TextReader {
    LevelMap map;
    std::vector<std::string> rows;
    // A value of -1 means the size was not given, and grid then takes it from the rows.
    int declaredWidth = -1, declaredHeight = -1;
    std::string problem;

    // Returns false so that callers can fail and return in one statement; the message carries the
    // line number.
    bool fail(int line, const std::string& why)
    {
        problem = "line " + std::to_string(line) + ": " + why;
        return false;
    }

    // Reads count numbers in [low, high] after the keyword.
    bool numbers(std::istringstream& in, int line, int* out, int count, int low, int high)
    {
        for (int i = 0; i < count; ++i) {
            // For example, "origin 300 x" fails because x is not a number, and "width 14 2" reads
            // 14 and then fails on the extra 2.
            if (!(in >> out[i]) || out[i] < low || out[i] > high)
                return fail(line, "expected " + std::to_string(count) + " numbers from " + std::to_string(low) +
                                      " to " + std::to_string(high));
        }
        std::string rest;
        if (in >> rest)
            return fail(line, "unexpected \"" + rest + "\"");
        return true;
    }

    template <std::size_t N>
    bool settings(std::istringstream& in, int line, std::array<std::uint8_t, N>& out)
    {
        // Values are read as int so that entries out of range, such as 300 or -1, are caught
        // before being narrowed to a byte.
        int values[N] = {};
        if (!numbers(in, line, values, static_cast<int>(N), 0, 255))
            return false;
        for (std::size_t i = 0; i < N; ++i)
            out[i] = static_cast<std::uint8_t>(values[i]);
        return true;
    }

    bool header(const std::string& keyword, std::istringstream& in, int line)
    {
        // Large enough for every count read into it here, which is at most two.
        int values[GIFT_SETTINGS] = {};
        if (keyword == "origin") {
            if (!numbers(in, line, values, 2, 0, 65535))
                return false;
            if (values[0] >= SCREEN_WIDTH || values[1] >= SCREEN_HEIGHT)
                return fail(line, "the board lies outside the screen");
            map.originX = values[0];
            map.originY = values[1];
        } else if (keyword == "width" || keyword == "height") {
            if (!numbers(in, line, values, 1, 1, MAX_CELLS))
                return false;
            (keyword == "width" ? declaredWidth : declaredHeight) = values[0];
        } else if (keyword == "mode") {
            if (!numbers(in, line, values, 1, 0, 255))
                return false;
            map.mode = values[0];
        } else if (keyword == "GIFTS") {
            return settings(in, line, map.gifts);
        } else if (keyword == "BONUSES") {
            return settings(in, line, map.bonuses);
        } else if (keyword == "time") {
            if (!numbers(in, line, values, 1, 0, 65535))
                return false;
            map.timeSeconds = values[0];
        } else {
            return false;
        }
        return true;
    }

    static bool isHeader(const std::string& keyword)
    {
        for (const char* name : {"origin", "width", "height", "mode", "GIFTS", "BONUSES", "time"})
            if (keyword == name)
                return true;
        return false;
    }

    bool cell(const std::string& symbols, int line, MapCell& cell)
    {
        // symbols always has three characters, because grid pads every row to whole cells before
        // cutting it.
        if (symbols[0] == '#') {
            if (symbols[1] != ' ' || symbols[2] != ' ')
                return fail(line, "a hole is '#' and two blanks");
            // A hole resets the record to all zeros, which is how the decoder leaves one.
            cell = {};
            return true;
        }
        if (symbols[0] < '0' || symbols[0] > '4')
            return fail(line, "background must be 0 to 4 or '#'");
        cell.present = 1;
        cell.background = static_cast<std::uint8_t>(symbols[0] - '0');
        char gift = symbols[1], lock = symbols[2];
        // With 't', the middle character is the teleport colour and is stored in extra in place of
        // a lock count.
        if (lock == 't') {
            if (gift < '0' || gift > '7')
                return fail(line, "a teleport gift needs a colour 0 to 7");
            cell.code = CODE_TELEPORT;
            cell.extra = static_cast<std::uint8_t>(gift - '0');
            return true;
        }
        if (lock < '0' || lock > '9')
            return fail(line, "lock must be a digit or 't'");
        cell.extra = static_cast<std::uint8_t>(lock - '0');
        if (gift == '.')
            cell.code = CODE_NONE;
        else if (gift >= '0' && gift <= '7')
            cell.code = static_cast<std::uint8_t>(gift - '0' + 1);
        else if (gift == 'b')
            cell.code = 9;
        else if (gift == 'r')
            cell.code = CODE_RAINBOW;
        else
            return fail(line, "gift must be '.', 0 to 7, 'b' or 'r'");
        return true;
    }

    bool grid(int firstLine)
    {
        if (rows.empty())
            return fail(firstLine, "the grid is missing");
        std::size_t longest = 0;
        for (const std::string& row : rows)
            longest = std::max(longest, row.size());
        // Without a declared width, the longest row is rounded up to whole cells: a 40-character
        // row whose last hole is written as a lone '#' gives (40 + 2) / 3 = 14.
        map.width = declaredWidth > 0 ? declaredWidth : static_cast<int>((longest + 2) / 3);
        map.height = declaredHeight > 0 ? declaredHeight : static_cast<int>(rows.size());
        if (static_cast<int>(rows.size()) != map.height)
            return fail(firstLine, "the grid has " + std::to_string(rows.size()) + " rows, not " +
                                       std::to_string(map.height));
        if (map.width * map.height > MAX_CELLS)
            return fail(firstLine, "the board has more than 140 cells");
        map.cells.assign(static_cast<std::size_t>(map.width * map.height), MapCell {});
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::string row = rows[r];
            int line = firstLine + static_cast<int>(r);
            // A declared width shorter than a row fails here rather than dropping that row's
            // cells.
            if (row.size() > static_cast<std::size_t>(map.width * 3))
                return fail(line, "the row is longer than " + std::to_string(map.width) + " cells");
            // Editors drop trailing blanks, and cells missing at the end of a row are holes.
            row.resize((row.size() + 2) / 3 * 3, ' ');
            while (row.size() < static_cast<std::size_t>(map.width * 3))
                row += "#  ";
            for (int c = 0; c < map.width; ++c) {
                MapCell& target = map.cells[r * static_cast<std::size_t>(map.width) + static_cast<std::size_t>(c)];
                if (!cell(row.substr(static_cast<std::size_t>(c) * 3, 3), line, target))
                    return false;
            }
        }
        return true;
    }
};

}  // namespace

bool parseLevelText(std::string_view text, LevelMap& map, std::string& problem)
{
    TextReader reader;
    // The origin used when the text has no origin line.
    reader.map.originX = 250;
    reader.map.originY = 70;
    std::istringstream lines {std::string(text)};
    int number = 0, gridStart = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Drops the carriage return of a CRLF file so that the last cell's characters stay exact.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';' || line.find_first_not_of(' ') == std::string::npos)
            continue;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        // Only the first word decides, and a valid grid row begins with a digit or '#', so it
        // never matches a keyword.
        if (TextReader::isHeader(keyword)) {
            if (!reader.rows.empty()) {
                problem = "line " + std::to_string(number) + ": settings come before the grid";
                return false;
            }
            if (!reader.header(keyword, words, number)) {
                problem = reader.problem;
                return false;
            }
            continue;
        }
        if (reader.rows.empty())
            gridStart = number;
        // The whole line is kept, blanks included, because each cell is exactly three characters.
        reader.rows.push_back(line);
    }
    // With no grid at all, the failure is reported at the last line read.
    if (!reader.grid(gridStart ? gridStart : number)) {
        problem = reader.problem;
        return false;
    }
    // The caller's map changes only after the whole text and its grid are accepted.
    map = std::move(reader.map);
    return true;
}
