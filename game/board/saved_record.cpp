/*
 * Packs a player's record into a fixed-size byte array and reads it back: the puzzle level, the
 * action, quest and cube progress, two flags, the blitz best and three gem-point totals. The put
 * and get helpers share one field order. Writes clamp each value to its field's width, and reads
 * stop filling fields once the bytes run out. fieldsMark hashes a range of a record's bytes into
 * an eight-byte mark.
 */
#include "game/board/saved_record.h"

#include "foundation/binary_fields.h"

#include <algorithm>

namespace {

constexpr int kMaxByte = 255, kMaxU16 = 65535, kMaxU24 = 16777215;

// Values outside a field's range saturate rather than wrap: 300 is written as 255 and -4 as 0.
void putByte(int value, BinaryOut& out) { out.writeByte(std::clamp(value, 0, kMaxByte)); }
void putU16(int value, BinaryOut& out) { writeU16(std::clamp(value, 0, kMaxU16), out); }
void putU24(int value, BinaryOut& out) { writeU24(std::clamp(value, 0, kMaxU24), out); }

void putEndless(const EndlessProgress& p, bool withWands, BinaryOut& out)
{
    putByte(p.level, out);
    putU24(p.score, out);
    // The cube's progress has no wands byte, so its block is one byte shorter than the action's.
    // The reader must be given the same withWands.
    if (withWands)
        putByte(p.wands, out);
    putU16(p.elapsedSeconds, out);
    putU16(p.gems, out);
    putU24(p.levelScore, out);
    putU16(p.progress, out);
    putByte(p.collectorFilled, out);
}

void putQuest(const QuestProgress& q, BinaryOut& out)
{
    putByte(q.level, out);
    putU24(q.score, out);
    putByte(q.wands, out);
    putU16(q.timeLeftSeconds, out);
    putU16(q.gems, out);
    putU24(q.levelScore, out);
    // Lives are masked, not clamped: only the low byte is kept, so -1 is written as 255.
    out.writeByte(q.lives & 0xff);
    putByte(q.collectorFilled, out);
    putByte(q.highestLevel, out);
}

// Reads fields in order while whole ones remain; a field cut short keeps
// its default.
class FieldReader {
public:
    explicit FieldReader(std::span<const unsigned char> bytes) : in_(bytes) {}
    void byte(int& field) { take(1, [&] { field = in_.readByte(); }); }
    void u16(int& field) { take(2, [&] { field = readU16(in_); }); }
    void u24(int& field) { take(3, [&] { field = readU24(in_); }); }

private:
    // A field is read only when all its bytes remain. Otherwise the caller's value stays as it
    // was, so a short record keeps the record's earlier contents for the fields it lacks.
    template <typename Read>
    void take(std::size_t size, Read read)
    {
        if (in_.remaining() >= size)
            read();
    }
    BinaryIn in_;
};

void getEndless(EndlessProgress& p, bool withWands, FieldReader& in)
{
    in.byte(p.level);
    in.u24(p.score);
    if (withWands)
        in.byte(p.wands);
    in.u16(p.elapsedSeconds);
    in.u16(p.gems);
    in.u24(p.levelScore);
    in.u16(p.progress);
    in.byte(p.collectorFilled);
}

void getQuest(QuestProgress& q, FieldReader& in)
{
    in.byte(q.level);
    in.u24(q.score);
    in.byte(q.wands);
    in.u16(q.timeLeftSeconds);
    in.u16(q.gems);
    in.u24(q.levelScore);
    in.byte(q.lives);
    in.byte(q.collectorFilled);
    in.byte(q.highestLevel);
}

}  // namespace

std::array<unsigned char, SAVED_RECORD_SIZE> encodeSavedRecord(const SavedRecord& record)
{
    BinaryOut out;
    putByte(record.puzzleLevel, out);
    putEndless(record.action, true, out);
    putQuest(record.quest, out);
    putEndless(record.cube, false, out);
    out.writeByte(record.tipsOff ? 1 : 0);
    out.writeByte(record.questRelaxed ? 1 : 0);
    putU24(record.blitzBest, out);
    // The gem-point totals come last in the order quest, action, cube, which decodeSavedRecord
    // reads in the same order.
    for (int points : { record.quest.gemPoints, record.action.gemPoints, record.cube.gemPoints })
        putU24(points, out);
    std::array<unsigned char, SAVED_RECORD_SIZE> bytes {};
    std::copy_n(out.bytes().begin(), SAVED_RECORD_SIZE, bytes.begin());
    return bytes;
}

bool decodeSavedRecord(std::span<const unsigned char> bytes, SavedRecord& record)
{
    FieldReader in(bytes);
    in.byte(record.puzzleLevel);
    getEndless(record.action, true, in);
    getQuest(record.quest, in);
    getEndless(record.cube, false, in);
    int tips = 0;
    in.byte(tips);
    record.tipsOff = tips != 0;
    int relaxed = 0;
    in.byte(relaxed);
    record.questRelaxed = relaxed != 0;
    in.u24(record.blitzBest);
    in.u24(record.quest.gemPoints);
    in.u24(record.action.gemPoints);
    in.u24(record.cube.gemPoints);
    // The record counts as read once it has at least OLDER_SAVED_RECORD_SIZE bytes, so a shorter,
    // older record is still accepted.
    return bytes.size() >= OLDER_SAVED_RECORD_SIZE;
}

std::array<std::uint8_t, 8> fieldsMark(std::span<const unsigned char> recordBytes, RecordFields fields)
{
    // FNV-1a, 64 bits, over the fields (those a short record lacks count
    // as missing bytes, so its mark differs from a whole record's).
    std::uint64_t hash = 14695981039346656037ull;
    // The range is clipped to the bytes given, so a short record hashes fewer bytes.
    const std::size_t end = std::min(recordBytes.size(), fields.offset + fields.size);
    for (std::size_t i = fields.offset; i < end; ++i) {
        const unsigned char byte = recordBytes[i];
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    std::array<std::uint8_t, 8> mark {};
    // The most significant byte is stored first: 0x0102030405060708 becomes 1, 2, … 8.
    for (std::size_t i = 0; i < mark.size(); ++i)
        mark[i] = static_cast<std::uint8_t>(hash >> (56 - 8 * i));
    return mark;
}
