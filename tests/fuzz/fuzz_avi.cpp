// Any bytes given to the avi decoder decode and convert without reading
// outside the block.
#include "fuzz_fresh_state.h"
#include "fuzz_image_common.h"
#include "graphics/avi_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFromFreshState();
    AviImage image;
    decodeAndConvert(image, data, size);
    return 0;
}
