#include "records/graph/GraphScale.h"

#include <gtest/gtest.h>

#include <limits>

TEST(GraphScale, LabelsItsGridLines)
{
    const struct
    {
        float lowest, highest;
        bool decimals;
        const char *first, *last;
    } cases[] = {
        {12, 15, false, "10.0", "14.8"},      {0, 0, false, "1.0", "9.0"},        {-37, 50, false, "-30.0", "50.0"},
        {0.05F, 0.05F, true, "0.05", "0.45"}, {1500, 1600, true, "1000", "1568"},
    };
    for (const auto& c : cases) {
        const GraphScale scale(c.lowest, c.highest, 10);
        EXPECT_EQ(scale.Label(1, c.decimals, 1), c.first);
        EXPECT_EQ(scale.Label(9, c.decimals, 1), c.last);
    }

    const GraphScale scale(0, 80, 10);
    EXPECT_EQ(scale.Height(0, 20), 20);
    EXPECT_EQ(scale.Height(45, 20), 110);
    EXPECT_EQ(scale.Height(-45, 20), 0);
}

TEST(GraphScale, EndsForEveryInputWithTheHighestValueInThePlot)
{
    using Limits = std::numeric_limits<float>;
    const float values[] = {-Limits::infinity(),
                            Limits::lowest(),
                            -1,
                            -Limits::denorm_min(),
                            0,
                            Limits::denorm_min(),
                            1.1e-30F,
                            1999,
                            1999.0001F,
                            Limits::max(),
                            Limits::infinity(),
                            Limits::quiet_NaN()};
    for (const float lowest : values) {
        for (const float highest : values) {
            const GraphScale scale(lowest, highest, 10);
            EXPECT_GT(scale.Step(), 0);
            EXPECT_LE(scale.Height(highest, 20), 200) << lowest << " " << highest;
        }
    }
}
