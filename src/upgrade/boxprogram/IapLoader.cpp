#include "upgrade/boxprogram/IapLoader.h"

#include "box/firmware/SectionFiles.h"
#include "foundation/ini/IniFile.h"
#include "foundation/library/TextLookup.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "res/TextIds.h"
#include "upgrade/boxprogram/IapFrames.h"

using namespace std::chrono_literals;

// How one command is tried.
struct IapLoader::Step
{
    int tries = 10;
    Exchange once{};        // a single try
    bool checked = true;    // the reply's head and check byte count, not only its code
    TextId waitingMark = 0; // logged after each failed try
    bool stoppable = false;
};

namespace {

constexpr int kEntryTries = 1000;
constexpr int kMainProgramBaudRate = 38400;
constexpr std::size_t kSerialNumberSize = 10;
constexpr std::size_t kSerialReplySize = 15;
constexpr std::size_t kBlockSize = 256;

// The loader is polled: a receive takes only a reply that has begun to arrive.
constexpr Exchange Polled(int receives, Milliseconds apart, Milliseconds beforeSend = {}, Milliseconds afterSend = {})
{
    return {.before = beforeSend,
            .after = afterSend,
            .replySize = kIapFrameSize,
            .receives = receives,
            .afterReceive = apart,
            .waitsForReply = false};
}

int Setting(std::string_view key, int fallback)
{
    return IniGetInt(kSettings, key, fallback, GetProfilePath());
}

} // namespace

void IapLoader::Log(const std::string& line)
{
    if (std::exchange(m_lineOpen, false))
        m_owner.log("", true);
    m_owner.log(line, true);
}

void IapLoader::Log(TextId text, const std::string& more)
{
    Log(LoadText(text) + more);
}

void IapLoader::LogWaiting(TextId mark)
{
    m_owner.log(LoadText(mark), false);
    m_lineOpen = true;
}

bool IapLoader::Fail(TextId text)
{
    m_link.Close();
    Log(text);
    return false;
}

void IapLoader::ShowProgress(int percent)
{
    m_percent = percent;
    m_owner.showProgress(percent);
}

std::optional<ByteVector> IapLoader::Try(const Step& step, std::uint8_t code, std::uint16_t argument)
{
    // Where only the code counts, a reply need not be whole; a check byte is found only in one that is.
    const auto isValid = [&](Bytes reply) {
        return HasByte(reply, kIapReplyCode, code) &&
               (!step.checked || (reply.size() == step.once.replySize && CheckIapReply(reply)));
    };
    for (int attempt = 0; attempt < step.tries && !(step.stoppable && IsStopped()); ++attempt) {
        if (ExchangeResult result = m_link.Run(BuildIapCommand(code, argument), step.once, isValid))
            return result.reply;
        if (step.waitingMark)
            LogWaiting(step.waitingMark);
        if (attempt % 2 == 0)
            ShowProgress(m_percent % 100 + 1);
    }
    return std::nullopt;
}

bool IapLoader::EnterLoader(std::uint8_t code, TextId waitingMark)
{
    Log(IDT_IAP_ENTERING);
    if (!Try({kEntryTries, Polled(1, 0ms, 50ms), true, waitingMark, true}, code))
        return Fail(IsStopped() ? IDT_FAILED : IDT_IAP_NO_ANSWER);
    m_link.Close();
    return true;
}

bool IapLoader::LeaveLoader(Milliseconds betweenReceives)
{
    Log(IDT_IAP_LEAVING);
    m_link.Pause(1s);
    if (!Try({.once = Polled(10, betweenReceives), .checked = false}, IAP_EXIT))
        return Fail(IDT_FAILED);
    m_link.Close();
    Log(IDT_DONE);
    return true;
}

bool IapLoader::ExitIap()
{
    m_link.Close();
    return LeaveLoader(50ms);
}

std::optional<std::string> IapLoader::ReadSerialNumberIap()
{
    constexpr Exchange kRead{
        .before = 100ms, .replySize = kSerialReplySize, .receives = 10, .beforeReceive = 20ms, .waitsForReply = false};
    m_link.Close();
    const auto reply = Try({.once = kRead}, IAP_RD_SN);
    m_link.Close();
    if (!reply)
        return std::nullopt;
    return FieldText(Slice(*reply, kIapReplyCode + 1, kSerialNumberSize));
}

std::optional<std::string> IapLoader::ReadBoxSerialNumber()
{
    const Exchange entry = Polled(Setting("RV", 3), Milliseconds(Setting("T3", 10)));
    m_link.Close();
    if (m_owner.ask(LoadText(IDT_IAP_SERIAL_QUESTION)) && Try({kEntryTries, entry, true, 0, true}, IAP_I_SD)) {
        m_serialNumber = ReadSerialNumberIap();
        m_link.Pause(1s);
        Try({.once = {.after = 1s, .replySize = kIapFrameSize, .receives = 10, .afterReceive = 100ms}}, IAP_EXIT);
    }
    m_link.Close();
    return m_serialNumber;
}

bool IapLoader::UpdataProcessForMotorEntry()
{
    m_link.Close();
    if (!m_owner.ask(LoadText(IDT_IAP_ENTRY_QUESTION)) || !EnterLoader(IAP_I_SD, IDT_IAP_WAITING_FOR_ENTRY))
        return false;

    Log(IDT_IAP_READING_SERIAL);
    const auto serialNumber = ReadSerialNumberIap();
    if (serialNumber)
        m_serialNumber = serialNumber;
    Log(serialNumber ? IDT_DONE : IDT_FAILED);
    return true;
}

// The box offers its main program's loader only in the moment after it is switched on.
bool IapLoader::WaitForPowerUp()
{
    constexpr int kReceives = 5000;
    m_link.OpenPort();
    std::string question = LoadText(IDT_IAP_POWER_QUESTION);
    while (!IsStopped() && m_owner.ask(question)) {
        Log(IDT_IAP_WAITING_FOR_BOX);
        for (int receive = 0; receive < kReceives && !IsStopped(); ++receive) {
            if (const Reply reply = m_link.ReadRaw(kIapFrameSize);
                HasByte(reply.bytes, kIapReplyCode, IAP_CHK) && CheckIapReply(reply.bytes)) {
                Log(IDT_DONE);
                return true;
            }
            LogWaiting(IDT_IAP_WAITING_FOR_POWER);
            m_link.Pause(5ms);
        }
        Fail(IDT_FAILED);
        question = LoadText(IDT_CONNECTION_FAILED) + "\n" + LoadText(IDT_IAP_POWER_QUESTION);
    }
    return false;
}

bool IapLoader::EraseIapSection(IapGroup group, int index)
{
    const bool isData = group == IAP_NUMBERED_FILES;
    Log(IDT_IAP_ERASING);
    m_link.Pause(2s);
    if (!Try({.once = Polled(20, 10ms, 0ms, isData ? 1s : 0s)}, isData ? IAP_ERASE_DATA : IAP_ERASE_CODE,
             isData ? index : index * 0x0101))
        return Fail(IDT_IAP_NO_ANSWER);
    Log(IDT_IAP_ERASED);
    return true;
}

// Raw, and without an acknowledgement for each.
bool IapLoader::SendBlocks(Bytes content)
{
    constexpr int kSends = 10;
    const Milliseconds pause(Setting("BLKTime", 5));
    // The bar moves by whole steps of its last fifth, so a file of more than 80 blocks leaves it where it is.
    const int step = static_cast<int>(80 / ((content.size() + kBlockSize - 1) / kBlockSize));
    for (std::size_t offset = 0; offset < content.size(); offset += kBlockSize) {
        int failures = 0;
        while (m_link.Send(Slice(content, offset, kBlockSize)) != Transfer::Done) {
            if (++failures == kSends)
                return false;
        }
        ShowProgress(m_percent + step);
        m_link.Pause(pause);
    }
    return true;
}

bool IapLoader::WriteFile(IapGroup group, Bytes content)
{
    constexpr int kReportReceives = 30;
    const bool isData = group == IAP_NUMBERED_FILES;
    const std::uint8_t code = isData ? IAP_UPDATE_DATA : IAP_UPDATE_CODE;

    ShowProgress(8);
    m_link.Wire().port.Purge(BOTH_QUEUES);
    if (!Try({.once = Polled(10, 50ms, 100ms), .checked = false}, code, static_cast<std::uint16_t>(content.size())))
        return Fail(IDT_COMMUNICATION_FAILED);
    Log(IDT_IAP_SENDING);
    ShowProgress(20);
    if (!SendBlocks(content))
        return Fail(IDT_IAP_SEND_FAILED);

    Log(IDT_IAP_SENT);
    ShowProgress(90);
    m_link.Pause(100ms);
    for (int receive = 0; receive < kReportReceives; ++receive, m_link.Pause(5ms)) {
        const ByteVector report = m_link.ReadRaw(kIapFrameSize).bytes;
        if (HasByte(report, kIapReplyCode, code) && HasByte(report, 4, isData ? 0xFF : 0x02)) {
            Log(IDT_IAP_RECEIVED);
            return true;
        }
    }
    return Fail(IDT_IAP_NOT_RECEIVED);
}

bool IapLoader::UpdataProcessForMotor(IapGroup group, int index, const Path& file)
{
    // Before the box is touched: a section that is erased and then not written leaves it unusable.
    const std::string content = ReadBoxFile(file, kLongestIapFile).value_or("");
    if (content.empty()) {
        Log(IDT_IAP_BAD_FILE, ToText(file));
        return false;
    }

    const bool isMain = group == IAP_MAIN_PROGRAM;
    const auto write = [&] {
        if (isMain) {
            if (!WaitForPowerUp() || !EnterLoader(IAP_I_SD_MAIN, IDT_IAP_WAITING_FOR_LOADER))
                return false;
            Log(IDT_DONE);
        }
        if (!EraseIapSection(group, index))
            return false;
        m_link.Pause(100ms);
        ShowProgress(15);
        return WriteFile(group, AsBytes(content)) && (!isMain || LeaveLoader(10ms));
    };

    m_link.Close();
    ShowProgress(1);
    const int baudRate = std::exchange(m_link.m_nBaudRate, isMain ? kMainProgramBaudRate : m_link.m_nBaudRate);
    const bool written = write();
    m_link.m_nBaudRate = baudRate;
    m_link.Close();
    if (written)
        ShowProgress(100);
    return written;
}
