// The controls' drop-in: fast from far above, ever slower near its place,
// and exactly in place at the end.
#include "screens/drop_in.h"

#include <gtest/gtest.h>

namespace {

TEST(DropIn, FallsFastThenSettlesExactlyInPlace)
{
    DropIn drop;
    drop.reset();
    drop.update(20);
    EXPECT_EQ(drop.offset(), -1000) << "nothing moves before it begins";
    drop.begin();
    drop.update(20);
    EXPECT_EQ(drop.offset(), -965) << "35 pixels a frame at most";
    int frames = 1, last = drop.offset();
    while (!drop.inPlace() && frames < 1000) {
        drop.update(20);
        EXPECT_GT(drop.offset(), last - 1);
        EXPECT_LE(drop.offset(), 0);
        last = drop.offset();
        ++frames;
    }
    EXPECT_TRUE(drop.inPlace());
    EXPECT_FLOAT_EQ(drop.progress(), 1.0f);
    EXPECT_LT(frames, 60) << "in place within about a second";
}

}  // namespace
