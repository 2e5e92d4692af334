#include "app/link/LinkServer.h"
#include "app/link/LinkServices.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "tests/support/Hex.h"
#include "tests/support/MainWindowTest.h"
#include "tests/support/Waiting.h"

#include <ws2tcpip.h>

#include <numeric>

using namespace std::chrono_literals;

namespace {

const std::uint32_t kServer = ParseAddress(ToText(EnvironmentValue(L"KAVRO_LOOPBACK"))).value_or(0x7F000001);
constexpr std::uint16_t kDefaultPort = 6000;
// Wine binds a datagram socket that is given a loopback address other than 127.0.0.1 to every address, so the
// server's port is taken on the whole machine. Each desktop's own address gives its server a port of its own, out
// of the range from which the system hands out free ports.
const auto kServerPort = static_cast<std::uint16_t>(20000 + (kServer & 0x1FFF));
const auto kFrameWait = std::chrono::seconds(5);

sockaddr_in6 Mapped(std::uint32_t address, std::uint16_t port)
{
    sockaddr_in6 mapped{.sin6_family = AF_INET6, .sin6_port = htons(port)};
    std::ranges::copy(ByteWriter().Zeros(10).U16BE(0xFFFF).U32BE(address).Data(), mapped.sin6_addr.s6_addr);
    return mapped;
}

// The server tells clients apart by address, so each has a loopback address of its own. Wine sends everything from
// 127.0.0.1, and binds to every address, unless the address is given in its IPv6 form; the datagrams are plain IPv4
// all the same.
struct Client
{
    explicit Client(int number, std::uint16_t port = 0) : number(number), handle(socket(AF_INET6, SOCK_DGRAM, 0))
    {
        const DWORD no = FALSE;
        u_long nonBlocking = 1; // all waiting is done in Next, which pumps meanwhile
        setsockopt(handle.Get(), IPPROTO_IPV6, IPV6_V6ONLY, reinterpret_cast<const char*>(&no), sizeof no);
        ioctlsocket(handle.Get(), FIONBIO, &nonBlocking);
        const sockaddr_in6 local = Mapped(kServer + (number << 16), port);
        EXPECT_EQ(bind(handle.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local), 0)
            << "client " << number << " could not take port " << port << ": " << WSAGetLastError();
    }

    void Send(const char* frame, std::uint16_t port = kServerPort) const
    {
        const ByteVector bytes = Hex(frame);
        const sockaddr_in6 server = Mapped(kServer, port);
        sendto(handle.Get(), AsText(bytes).data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&server),
               sizeof server);
    }

    // Without the check byte, which must be right; nothing when no frame comes in time. The server's threads ask
    // this thread for the state of the diagnosis, so it serves them meanwhile.
    ByteVector Next() const
    {
        if (!WaitUntil([this] { return HasMail(); }, kFrameWait)) {
            ADD_FAILURE() << "client " << number << " waited " << Scaled(kFrameWait).count() << " ms for a frame";
            return {};
        }
        std::string frame(2000, '\0');
        frame.resize(std::max(1, recv(handle.Get(), frame.data(), frame.size(), 0)));
        EXPECT_EQ(std::accumulate(frame.begin(), frame.end(), 0, std::bit_xor()), 0);
        return {frame.begin(), frame.end() - 1};
    }

    Endpoint Address() const
    {
        sockaddr_in6 local{};
        int size = sizeof local;
        getsockname(handle.Get(), reinterpret_cast<sockaddr*>(&local), &size);
        return {ByteReader(AsBytes({reinterpret_cast<const char*>(local.sin6_addr.s6_addr) + 12, 4})).U32BE(),
                ntohs(local.sin6_port)};
    }

    bool HasMail() const
    {
        u_long waiting = 0;
        return ioctlsocket(handle.Get(), FIONREAD, &waiting) != 0 || waiting > 0;
    }

    Socket winsock{Socket::Kind::Datagram}; // keeps it started while the server is stopped
    int number;
    Owned<SOCKET, closesocket> handle;
};

class LinkServer : public MainWindowTest
{
protected:
    // On this desktop's port. A start that fails shows a message box; only a box of the start itself is closed, so
    // that the test fails on the result in place of waiting for a user.
    HResult Start() const
    {
        AppProfile().SetInt(kSettings, "ServerPort", kServerPort);
        const auto starting = std::make_shared<bool>(true);
        Later([starting] {
            if (*starting)
                AnswerDialogs({IDOK});
        });
        const HResult result = StartLinkServer(kServer);
        *starting = false;
        return result;
    }
};

} // namespace

TEST_F(LinkServer, ClientsFollowADiagnosisAndNavigateThroughIt)
{
    g_szDiagPath = g_szProgramDir + L"\\V1\\";
    HistoryAllocate(0);
    g_packetHistory.Add(Hex("000A 00 01 00000000 'M1'"), 1, true);
    g_packetHistory.Add(Hex("0006 01 01 0002"), 2, false);
    g_packetHistory.Add(Hex("000A 00 01 00000000 'M2'"), 3, true);
    ASSERT_EQ(Start(), hr::Ok) << "port " << kServerPort;

    Client replaced(1), first(1), second(2), stranger(3);
    std::uint16_t port = 0;
    for (Client* client : {&replaced, &first, &second}) {
        client->Send("55 AA 0006 21 D8"); // no request
        client->Send(client == &first ? "55 AA 0006 22 DB" : "55 AA 0006 20 D9");
        ByteVector reply = client->Next();
        port = ByteReader(reply, 7).U16BE();
        reply.at(7) = reply.at(8) = 0;
        EXPECT_EQ(reply, Hex("55 AA 0016 21 0000 0000 0004 '\\V1\\' 000000000000"));
        EXPECT_EQ(client->Next(), Hex("55 AA 0014 26 80000001  000A 00 01 00000000 'M1'"));
    }

    EXPECT_TRUE(SendLinkPacket(Hex("0005 00 FF 07 EEEE"), 3));
    for (Client* client : {&first, &second}) {
        EXPECT_EQ(client->Next(), Hex("55 AA 000F 26 00000003  0005 00 FF 07"));
        EXPECT_EQ(client->Next(), Hex("55 AA 0016 2A 0000 0000 0004 '\\V1\\' 000000000000"));
    }

    const char* const chooseEntry2 = "55 AA 0010 2C 00000001  0006 01 01 0002 00";
    stranger.Send(chooseEntry2, port);
    first.Send(chooseEntry2, port);
    EXPECT_EQ(first.Next(), Hex("55 AA 0014 2E 80000003  000A 00 01 00000000 'M2'"));
    for (const char* request : {"55 AA 0010 2C 00000003  0006 01 01 FFFF 00",    // back
                                "55 AA FFFF 2C 00000001  0006 01 01 0007 00"}) { // an entry that was never opened
        second.Send(request, port);
        EXPECT_EQ(second.Next(), Hex("55 AA 0014 2E 80000001  000A 00 01 00000000 'M1'"));
    }
    EXPECT_FALSE(stranger.HasMail() || replaced.HasMail());

    // The threads look at their stop requests far more often than their receive time-outs of 15 s end.
    const auto stopping = std::chrono::steady_clock::now();
    StopLinkServer();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, Scaled(5s));
    EXPECT_EQ(Start(), hr::Ok) << "port " << kServerPort;
    first.Send("55 AA 0006 20 D9");
    EXPECT_EQ(first.Next().at(4), 0x21);
    StopLinkServer();
}

// Each reply follows the one before at once, so a packet frame sent in between would come first.
TEST_F(LinkServer, ARegistrationIsToldWhatRunsNowAndGetsAPageOnlyDuringADiagnosis)
{
    g_szDiagPath = g_szProgramDir + L"\\V1\\";
    HistoryAllocate(0);
    g_packetHistory.Add(Hex("000A 00 01 00000000 'M1'"), 1, true);
    ASSERT_EQ(Start(), hr::Ok) << "port " << kServerPort;
    const Client client(1);
    const auto registerAndExpect = [&](const char* reply) {
        client.Send("55 AA 0006 20 D9");
        ByteVector first = client.Next();
        first.at(7) = first.at(8) = 0;
        EXPECT_EQ(first, Hex("55 AA 0016 21 0000 0000 0004 " + std::string(reply) + " 000000000000"));
    };
    registerAndExpect("'\\V1\\'");
    EXPECT_EQ(client.Next(), Hex("55 AA 0014 26 80000001  000A 00 01 00000000 'M1'"));

    // The diagnosis ends, and another version is chosen; nothing has been sent to the clients since.
    window->ResetMainWindow();
    g_szDiagPath = g_szProgramDir + L"\\V2\\";
    for (int time = 0; time < 2; ++time)
        registerAndExpect("'\\V2\\'");
    StopLinkServer();
}

TEST(LinkSockets, RawDatagramsAndTheLocalAddresses)
{
    Socket sender(Socket::Kind::Datagram); // and with it Winsock
    ASSERT_TRUE(sender.Bind({kServer, 0}));
    const Client client(1);
    EXPECT_EQ(SendUdpRaw(sender, client.Address(), Hex("55 AA 12 ED")), hr::Ok);
    EXPECT_EQ(client.Next(), Hex("55 AA 12"));
    EXPECT_EQ(SendUdpRaw(sender, client.Address(), ByteVector(70000)), hr::Fail);

    const std::vector<std::uint32_t> all = GetLocalIps();
    const int count = all.empty() ? -1 : static_cast<int>(all.size());
    std::array<std::uint32_t, 1> first{};
    EXPECT_EQ(GetLocalIpsEx({}), count);
    EXPECT_EQ(GetLocalIpsEx(first), count);
    EXPECT_EQ(first[0], all.empty() ? 0 : all[0]);
}

// Held in its IPv6 form, so that only this desktop's address is taken, which the server's bind to every address
// cannot share. There is no setting the first time, and its low 16 bits are 0 the second.
TEST_F(LinkServer, TheDefaultPortServesWhenNoneIsSetAndATakenPortIsReported)
{
    const Client other(0, kDefaultPort);
    AnswerDialogs({IDOK, IDOK});
    for (const int setting : {0, 65536}) {
        if (setting)
            AppProfile().SetInt(kSettings, "ServerPort", setting);
        EXPECT_EQ(StartLinkServer(kServer), CLinkServer::kAddressInUse) << "ServerPort " << setting;
        EXPECT_FALSE(SendLinkPacket(Hex("0005 00 01 00"), 0));
    }
}
