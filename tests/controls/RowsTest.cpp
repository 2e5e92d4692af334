#include "ui/controls/RangeCheck.h"

#include <gtest/gtest.h>

TEST(RangeCheck, AllowsATenth)
{
    const struct
    {
        const char *min, *max, *value;
        bool out;
    } cases[] = {
        {"10", "20", "20.05", false}, {"10", "20", "20.1", false}, {"10", "20", "20.2", true},
        {"10", "20", "9.95", false},  {"10", "20", "9.8", true},   {"10", "20", "---", true},
        {"10", "20", "1e300", true},  {"-5", "", "0.5", true},     {"-5", "", "-3", false},
        {"5", "5", "99", false},      {"", "", "99", false},       {"Off", "On", "99", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValueOutOfRange({.bGraph = true, .Max = c.max, .Min = c.min}, c.value), c.out) << c.value;
    EXPECT_FALSE(IsValueOutOfRange({.bGraph = false, .Max = "20", .Min = "10"}, "99"));
}

TEST(CycQueue, KeepsTheLatestSamples)
{
    CycQueue queue;
    EXPECT_FALSE(queue.GetMin() || queue.GetMax() || queue.Pop() || queue.GetAt(0));
    for (int i = 0; i < 200; ++i)
        queue.Push(i);
    EXPECT_EQ(queue.GetCount(), 190u);
    EXPECT_EQ(queue.GetAt(0), 10);
    EXPECT_EQ(queue.GetAt(189), 199);
    EXPECT_FALSE(queue.GetAt(190));
    EXPECT_EQ(queue.Pop(), 10);
    EXPECT_EQ(queue.GetMin(), 11);
    EXPECT_EQ(queue.GetMax(), 199);

    queue.SetCapacity(0);
    EXPECT_FALSE(queue.Push(1));
    EXPECT_EQ(queue.GetCount(), 0u);
}
