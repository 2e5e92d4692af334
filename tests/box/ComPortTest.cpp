/*
 * Drives CComPort through real port handles against a simulated box. The tests cover transfers on
 * a closed port, which move 0 bytes, reads and purges of what has arrived, and the line settings
 * that Open must put in place.
 */
#include "box/link/ComPort.h"
#include "box/commands/BoxFrames.h"
#include "tests/support/SimulatedBox.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace {

TEST(ComPort, AClosedPortMovesNothing)
{
    CComPort port;
    ByteVector buffer(9);
    EXPECT_FALSE(port.Open(9, 19200));
    EXPECT_EQ(port.Write(kResetFrame), 0u);
    EXPECT_EQ(port.Read(buffer), 0u);
    EXPECT_EQ(port.GetHandle(), nullptr);
}

TEST(ComPort, ReadsWhatHasArrivedWithoutWaiting)
{
    const SimulatedBox box(12);
    CComPort port;
    ASSERT_TRUE(port.Open(12, 19200));
    // Port 9 is not there, yet this succeeds: an open port stays as it is, and the traffic below
    // still reaches port 12.
    EXPECT_TRUE(port.Open(9, 2400));

    ByteVector buffer(4);
    EXPECT_EQ(port.Read(buffer), 0u);
    for (const bool purge : {false, true}) {
        EXPECT_EQ(port.Write(kResetFrame), 7u);
        // Read takes only what is there, so all seven bytes must have arrived before the counts
        // below can be exact.
        ASSERT_TRUE(WaitUntil([&] { return port.BytesWaiting() == 7; }));
        EXPECT_EQ(port.Read(buffer), 4u);
        // Four of seven bytes are read, which leaves three. Purging the transmit queue must not
        // touch them; purging the receive queue drops them.
        port.Purge(purge ? RECEIVE_QUEUE : TRANSMIT_QUEUE);
        EXPECT_EQ(port.Read(buffer), purge ? 0u : 3u);
    }
}

TEST(ComPort, UndoesTheSettingsOfThePortsLastUser)
{
    const SimulatedBox box;
    CComPort port;
    DCB line{.DCBlength = sizeof line};
    ASSERT_TRUE(port.Open(1, 2400));
    ASSERT_TRUE(GetCommState(port.GetHandle(), &line));
    // Leaves the port with settings that would disturb the box, as another program might. Opening
    // it again must put back these too, not just the speed.
    line.StopBits = TWOSTOPBITS;
    line.fOutX = line.fInX = line.fOutxCtsFlow = TRUE;
    ASSERT_TRUE(SetCommState(port.GetHandle(), &line));
    port.Close();

    ASSERT_TRUE(port.Open(1, 19200));
    ASSERT_TRUE(GetCommState(port.GetHandle(), &line));
    EXPECT_EQ(line.BaudRate, 19200u);
    EXPECT_EQ(line.StopBits, ONESTOPBIT);
    EXPECT_FALSE(line.fOutX || line.fInX || line.fOutxCtsFlow);
}

} // namespace
