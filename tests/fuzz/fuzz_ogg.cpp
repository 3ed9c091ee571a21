// Any bytes as an Ogg music file: it opens or is refused, and reads (to
// its end, then looping) fill every buffer without running on for ever.
#include "fuzz_fresh_state.h"
#include "fuzz_scratch_file.h"
#include "sound/ogg_file.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFromFreshState();
    if (!writeScratchFile("fuzz.ogg", data, size))
        return 0;
    OggFile ogg;
    if (ogg.Open("fuzz.ogg") != SOUNDFILE_OK)
        return 0;
    if (ogg.format.nChannels == 0 || ogg.format.nBlockAlign != 2 * ogg.format.nChannels ||
        ogg.dwLength % ogg.format.nBlockAlign != 0)
        __builtin_trap();
    std::vector<unsigned char> out(8192);
    const auto bytes = static_cast<std::uint32_t>(out.size());
    // Short files end within a few buffers; long ones are cut off.
    for (int i = 0; i < 64 && ogg.Read(out.data(), bytes, false) == bytes; ++i) {
    }
    ogg.Rewind();
    for (int i = 0; i < 4; ++i)
        ogg.Read(out.data(), bytes, true);
    ogg.Close(0);
    return 0;
}
