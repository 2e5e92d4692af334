#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <ole2.h>
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    OleInitialize(nullptr); // as the program does, for the hosted controls
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
