#include "box/commands/BoxEngine.h"

#include "box/commands/BoxCommands.h"

using namespace std::chrono_literals;

namespace {

constexpr std::uint8_t kReservedArea = 0x0F;
constexpr int kReservedAreaTries = 5;

constexpr Exchange kIdentity{.tries = 10, .before = 100ms, .after = 150ms, .replySize = 27};
constexpr box::Command kLeaveReservedArea = box::LeaveArea(2);
constexpr Exchange kReset{
    .tries = 2, .after = 100ms, .replySize = 7, .receives = 3, .beforeReceive = 150ms, .ifUnsent = IfUnsent::NextTry};

bool IsIdentityReply(Bytes reply)
{
    return HasByte(reply, kReplyCode, BOX_CMD_IDENTITY) && reply.size() >= kReplyData + BoxEngine::kIdentitySize;
}

} // namespace

BoxEngine::BoxEngine(const BoxWire& wire, std::stop_token stop, std::function<void()> onWaiting)
    : m_link(wire, box::kCommandTiming, {.open = [this] { return OpenLastPort(); }}, std::move(stop)),
      m_onWaiting(std::move(onWaiting))
{}

bool BoxEngine::OpenPort(int port, int baudRate)
{
    m_last = {.port = port == kAsConfigured ? m_link.Wire().configured().port : port,
              .baudRate = baudRate == kAsConfigured ? kBoxBaudRate : baudRate};
    return m_link.Reopen(m_last);
}

bool BoxEngine::SelectReservedArea()
{
    if (!box::SelectArea(m_link, kReservedArea, kReservedAreaTries))
        return false;
    ClosePort();
    m_link.Pause(100ms);
    return static_cast<bool>(box::Run(m_link, box::kHandshake));
}

std::optional<ByteVector> BoxEngine::ReadBoxIdentity()
{
    std::optional<ByteVector> identity = OpenLastPort() ? AskForIdentity() : std::nullopt;
    ClosePort();
    return identity;
}

std::optional<ByteVector> BoxEngine::AskForIdentity()
{
    if (!SelectReservedArea()) {
        ResetHardware();
        if (!SelectReservedArea())
            return std::nullopt;
    }
    const ExchangeResult answer = m_link.Run(BuildBoxFrame(BOX_CMD_IDENTITY), kIdentity, IsIdentityReply);
    if (!answer)
        return std::nullopt;

    box::Run(m_link, kLeaveReservedArea); // the identity stands without this acknowledgement
    const Bytes identity = Slice(*answer.reply, kReplyData, kIdentitySize);
    return ByteVector(identity.begin(), identity.end());
}

HResult BoxEngine::ResetHardware(int port, int baudRate)
{
    ClosePort();
    m_link.Pause(200ms);
    if (port != kAsConfigured && !OpenPort(port, baudRate))
        return hr::OpenFailed;
    PurgePort(BOTH_QUEUES);

    const ExchangeResult result = m_link.Run(kResetFrame, kReset, [this](Bytes reply) {
        if (m_onWaiting)
            m_onWaiting();
        if (IsResetReply(reply))
            return true;
        if (!reply.empty())
            PurgePort(RECEIVE_QUEUE); // the rest of what the box was still saying to the diagnosis program
        return false;
    });
    ClosePort();
    if (result)
        return hr::Ok;
    return result.sendFailure == Transfer::NoPort ? hr::OpenFailed : hr::Fail;
}

std::optional<int> BoxEngine::SearchBoxPort(int first, int last, int baudRate)
{
    for (int port = first; port <= last && !m_link.IsStopped(); ++port) {
        if (OpenPort(port, baudRate) && ReadBoxIdentity())
            return port;
    }
    return std::nullopt;
}
