/*
 * Checks KeptTrack, which wraps a SoundFile decoder and keeps its decoded bytes. Its reads must
 * match the decoder's own through loops and rewinds. It decodes ahead until it holds the whole
 * track, then stops reading the decoder. It loops over the bytes a short track really has, and a
 * track over kMaxKeptBytes is read from the decoder on every call. CountingDecoder feeds it bytes
 * from memory and counts how often it is read.
 */
#include "sound/kept_track.h"
#include "sound/ogg_file.h"

#include "support/sound_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A decoder over bytes in memory that counts its reads and never loops;
// it may claim a length longer than what it holds, as a damaged file does.
class CountingDecoder : public SoundFile {
public:
    // dwLength takes the claimed length, which may exceed the bytes held, so a reader that trusts
    // dwLength meets short reads.
    CountingDecoder(Bytes held, std::uint32_t claimed, int* reads) : data(std::move(held)), reads_(reads)
    {
        dwLength = claimed;
    }
    int Open(std::string_view) override { return SOUNDFILE_OK; }
    void Rewind() override { dwPos = 0; }
    // Copies what is left from dwPos, up to bytes, zero-fills the rest of the buffer and returns
    // only the bytes copied. The loop flag is ignored, so the end is never wrapped.
    std::uint32_t Read(void* buffer, std::uint32_t bytes, bool) override
    {
        ++*reads_;
        auto* out = static_cast<unsigned char*>(buffer);
        const auto done = static_cast<std::uint32_t>(std::min<std::size_t>(bytes, data.size() - dwPos));
        std::memcpy(out, data.data() + dwPos, done);
        std::memset(out + done, 0, bytes - done);
        dwPos += done;
        return done;
    }

    Bytes data;

private:
    // Points at a counter owned by the test, raised once per Read call.
    int* reads_;
};

// What a ring of size bytes filled in pieces of piece bytes holds, read
// with the loop flag, with a rewind after the first piece.
Bytes readInPieces(SoundFile& file, std::size_t size, std::uint32_t piece, bool loop)
{
    // The 0xee fill makes any byte left unwritten show up as a difference between two results.
    Bytes out(size, 0xee);
    for (std::size_t at = 0; at < size; at += piece) {
        file.Read(out.data() + at, static_cast<std::uint32_t>(std::min<std::size_t>(piece, size - at)), loop);
        // One rewind after the first piece checks that both readers go back to the start mid-play.
        if (at == 0)
            file.Rewind();
    }
    return out;
}

}  // namespace

TEST(KeptTrack, DeliversWhatItsDecoderDeliversThroughLoopsAndRewinds)
{
    TempFolder folder;
    folder.writeBytes("t.ogg", oggTone(2, 44100, 30000));
    for (std::uint32_t piece : {1000u, 4096u, 8820u, 70004u, 200000u}) {
        for (bool loop : {true, false}) {
            OggFile direct;
            KeptTrack kept(std::make_unique<OggFile>());
            ASSERT_EQ(direct.Open("t.ogg"), SOUNDFILE_OK);
            ASSERT_EQ(kept.Open("t.ogg"), SOUNDFILE_OK);
            EXPECT_EQ(kept.dwLength, direct.dwLength);
            EXPECT_EQ(kept.format.nAvgBytesPerSec, direct.format.nAvgBytesPerSec);
            // Three track lengths plus 776 bytes pass the end three times and stop 776 bytes into
            // a fourth pass.
            const std::size_t ring = direct.dwLength * 3 + 776;
            // Pieces of whole frames, as the ring is filled.
            EXPECT_TRUE(readInPieces(kept, ring, piece, loop) == readInPieces(direct, ring, piece, loop))
                << "pieces of " << piece << (loop ? ", looping" : "");
        }
    }
}

TEST(KeptTrack, DecodesAheadUntilWholeThenNeverReadsTheDecoderAgain)
{
    int reads = 0;
    const Bytes pcm = countingPcm(300000);
    KeptTrack kept(std::make_unique<CountingDecoder>(pcm, 300000, &reads));
    ASSERT_EQ(kept.Open("x"), SOUNDFILE_OK);
    Bytes out(8820);
    int piecesUntilWhole = 0;
    while (!kept.whole()) {
        kept.Read(out.data(), 8820, true);
        ++piecesUntilWhole;
    }
    // With 64 KB decoded ahead per read, four reads hold 262144 bytes and five hold 327680, which
    // covers the 300000-byte track.
    EXPECT_LE(piecesUntilWhole, 5) << "64 KB ahead per read";
    const int readsWhenWhole = reads;
    Bytes ring(1000000);
    kept.Rewind();
    // After the rewind, a looped read of 1000000 bytes is served from kept bytes. The decoder
    // count stays put, and the track appears at 0 and again at 300000 with no gap.
    EXPECT_EQ(kept.Read(ring.data(), 1000000, true), 1000000u);
    EXPECT_EQ(reads, readsWhenWhole);
    EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), ring.begin()));
    EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), ring.begin() + 300000)) << "seamless";
}

TEST(KeptTrack, ATrackShorterThanItClaimsLoopsOverWhatItHas)
{
    int reads = 0;
    const Bytes pcm = countingPcm(5000);
    // The decoder claims 9000 bytes but holds only 5000.
    KeptTrack kept(std::make_unique<CountingDecoder>(pcm, 9000, &reads));
    ASSERT_EQ(kept.Open("x"), SOUNDFILE_OK);
    Bytes out(12000, 0xee);
    // A looped read of 12000 wraps at the 5000 bytes actually decoded, not at the claimed 9000, so
    // bytes 5000 to 10000 repeat the track.
    EXPECT_EQ(kept.Read(out.data(), 12000, true), 12000u);
    EXPECT_TRUE(kept.whole());
    EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), out.begin() + 5000));
    Bytes once(6000, 0xee);
    kept.Rewind();
    // Without looping the read stops at the 5000 real bytes, and the rest of the 6000 is zeroed.
    EXPECT_EQ(kept.Read(once.data(), 6000, false), 5000u);
    EXPECT_EQ(once[5500], 0) << "the rest is silence";
}

TEST(KeptTrack, ATrackTooLongToKeepPlaysFromItsDecoder)
{
    int reads = 0;
    // A claimed length 4 bytes over kMaxKeptBytes means nothing is kept.
    KeptTrack kept(std::make_unique<CountingDecoder>(countingPcm(4000), KeptTrack::kMaxKeptBytes + 4, &reads));
    ASSERT_EQ(kept.Open("x"), SOUNDFILE_OK);
    Bytes out(1000);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(kept.Read(out.data(), 1000, true), 1000u);
    // Each of the three reads goes straight to the decoder, once per call, and dwPos advances 1000
    // each time.
    EXPECT_EQ(reads, 3);
    EXPECT_FALSE(kept.whole());
    EXPECT_EQ(kept.dwPos, 3000u);
}
