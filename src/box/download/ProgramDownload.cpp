#include "box/download/ProgramDownload.h"

#include "platform/Text.h"

using namespace std::chrono_literals;

namespace {

constexpr Exchange kPageCount{.before = 100ms, .after = 50ms, .replySize = 4};
constexpr Exchange kStart{.before = 50ms, .after = 50ms, .replySize = 4};
constexpr Exchange kPage{.after = 100ms, .replySize = 4, .ifUnsent = IfUnsent::GiveUp};
constexpr Exchange kEnd{.tries = 10, .after = 200ms, .replySize = 4, .ifUnsent = IfUnsent::NextTry};
constexpr std::size_t kDownloadReplyCode = 2;

bool IsAnyReply(Bytes reply)
{
    return !reply.empty();
}

bool SendProgram(DownloadLink& link, Bytes program, const DownloadReports& reports)
{
    const std::vector<ByteVector> pages = SplitIntoPages(program, kProgramPageSize, 0x00);
    const int range = static_cast<int>(program.size() / kProgramPageSize) + 1;
    int sent = 0;
    reports.progress(sent, range);

    const std::uint8_t pageCount[] = {static_cast<std::uint8_t>(pages.size())};
    link.Run(BuildDownloadFrame(BOX_CMD_PAGE_COUNT, pageCount), kPageCount, IsAnyReply);
    link.Run(BuildDownloadFrame(BOX_CMD_START_ADDRESS, kStartAddress), kStart, IsAnyReply);
    for (const ByteVector& page : pages) {
        if (!link.Run(BuildDownloadFrame(BOX_CMD_PAGE, page), kPage, IsAnyReply))
            return false;
        reports.progress(++sent, range);
    }
    return static_cast<bool>(link.Run(BuildDownloadFrame(BOX_CMD_END), kEnd, ByteIs(kDownloadReplyCode, BOX_CMD_END)));
}

} // namespace

BoxVersion ParseBoxVersion(Bytes record)
{
    ByteReader in(record);
    const auto dotted = [&] {
        const int major = in.U8();
        return Format("%d.%d", major, in.U8());
    };
    const auto twoDigits = [&] {
        const int tens = in.U8();
        return 10 * tens + in.U8();
    };

    // The record of 19 bytes has a shorter serial number.
    const std::size_t serialSize = record.size() == 19 ? 10 : 12;
    return {.box = dotted(),
            .software = dotted(),
            .serialNumber = FieldText(in.Take(serialSize)),
            .year = 2000 + twoDigits(),
            .month = twoDigits(),
            .day = twoDigits()};
}

std::optional<BoxVersion> ReadBoxVersion(DownloadLink& link)
{
    const std::optional<ByteVector> record = link.HandShakeBox();
    return record ? std::optional(ParseBoxVersion(*record)) : std::nullopt;
}

bool DownloadProgram(DownloadLink& link, const VehicleFamily& family, Bytes program, const DownloadReports& reports)
{
    if (program.size() > kMaxProgramSize)
        return false;
    const Transfer selected = link.Send(BuildSelectFrame(SelectKind::Program, family.program));
    link.Close();
    if (selected != Transfer::Done)
        return false;

    reports.readingVersion();
    if (const std::optional<BoxVersion> version = ReadBoxVersion(link))
        reports.version(*version);

    const bool complete = !link.IsAbandoned() && SendProgram(link, program, reports);
    link.Close();
    return complete;
}
