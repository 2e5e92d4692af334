/*
 * Turns each screen into a request of packed bytes and decodes the bytes that come back. Most
 * methods chain a Payload together in the order the fields travel and hand it to Ask, which blocks
 * until the answer is there. NumberAt and TextAt then read it, taking bytes beyond its end as zero
 * or as the end of the text. Introduce, Leave and Notice send without waiting for an answer. The
 * object keeps no state but its reference to the link.
 */
#include "tools/vehicle/FrontEnd.h"

#include <algorithm>

namespace {

// The value travels in the packet's header, and Link compares the type of a reply with it, so the
// numbers are part of the protocol and not free to change.
enum RequestType : std::uint8_t
{
    kMenu = 1,
    kTroubleCodes = 2,
    kSelection = 3,
    kStream = 4,
    kBusyBox = 5,
    kQuestionBox = 6,
    kIntegerInput = 7,
    kShortTextInput = 8,
    kActiveTest = 9,
    kEnd = 10,
    kPicture = 11,
    kExtendedStream = 13,
    kDecimalInput = 15,
    kTextInput = 16,
    kCountdownBox = 17,
    kNoRequest = 99,
    kRunning = 255,
};

constexpr std::uint8_t kOkButton = 1;
constexpr std::uint8_t kYesNoButtons = 3;
constexpr std::uint8_t kYes = 2;
constexpr std::uint8_t kLeaveMark = 0xFF;
constexpr std::size_t kInputMarkSize = 2; // FF 00 in front of the text
constexpr std::size_t kSerialNumberOffset = 31;

// A byte vector whose methods append one field and return the object, so a chain of calls reads in
// the order of the bytes. It can be passed wherever Data is expected.
struct Payload : Data
{
    // Most significant byte first.
    Payload& Number(std::uint64_t value, int bytes)
    {
        // The count drops before the shift uses it, so the highest byte goes first: Number(0x1234,
        // 2) appends 12, then 34. A value too large for its bytes loses its upper part.
        while (bytes-- > 0)
            push_back(static_cast<std::uint8_t>(value >> 8 * bytes));
        return *this;
    }

    Payload& Text(const std::string& text)
    {
        // No length is written; the closing zero alone marks the end, so an empty text still takes
        // one byte.
        for (const char c : text)
            push_back(c);
        return Number(0, 1);
    }

    Payload& Ids(const std::vector<Id>& ids)
    {
        for (const Id id : ids)
            Number(id, 4);
        return *this;
    }

    Payload& Values(const std::vector<ValueRow>& values)
    {
        Number(values.size(), 2);
        for (const ValueRow& value : values)
            Number(value.id, 4).Text(value.text);
        return *this;
    }
};

std::uint32_t NumberAt(const Data& data, std::size_t offset, std::size_t bytes)
{
    std::uint32_t value = 0;
    // Bytes the answer doesn't have count as zero, so an empty answer reads as 0 and needs no
    // check by the caller.
    for (std::size_t i = offset; i < offset + bytes; ++i)
        value = value << 8 | (i < data.size() ? data[i] : 0);
    return value;
}

std::string TextAt(const Data& data, std::size_t offset)
{
    // The limit keeps the start within the data, so an offset beyond a short answer gives an empty
    // text. Without a closing zero the text runs to the end.
    const auto first = data.begin() + std::min(offset, data.size());
    return {first, std::find(first, data.end(), 0)};
}

// Both kinds of choice answer FF FF for none.
std::optional<std::size_t> ChosenEntry(const Data& answer, std::size_t count)
{
    const std::size_t entry = NumberAt(answer, 0, 2);
    return entry < count ? std::optional(entry) : std::nullopt;
}

std::uint8_t MapBit(std::size_t row)
{
    // The first row has the highest bit: row 0 gives 0x80, row 7 gives 0x01, and row 8 starts
    // again with 0x80 in the next byte.
    return 0x80 >> row % 8;
}

} // namespace

Data FrontEnd::Ask(std::uint8_t type, const Data& payload)
{
    // Send also drops answers that are still queued, so the wait below can't pick up one that came
    // before this request.
    m_link.Send(type, payload);
    return m_link.AwaitAnswer();
}

std::string FrontEnd::Introduce()
{
    m_link.Send(kRunning, {});
    // The box information arrives as a message of its own, not as an answer. If none has come by
    // now, the text is empty.
    return TextAt(m_link.BoxInfo(), kSerialNumberOffset);
}

void FrontEnd::Leave()
{
    m_link.Send(kEnd, {});
    m_link.ServeUntilClosed();
}

std::optional<std::size_t> FrontEnd::Menu(Id title, const std::vector<Id>& entries)
{
    Payload request;
    // The title is counted as one of the ids: three entries are announced as 4.
    request.Number(0, 4).Number(1 + entries.size(), 2).Number(title, 4).Ids(entries);
    request.Number(0, 1); // the menu flag
    return ChosenEntry(Ask(kMenu, request), entries.size());
}

void FrontEnd::TroubleCodes(const std::vector<CodeRow>& codes)
{
    Payload request;
    request.Number(codes.size(), 2);
    // A row takes ten bytes: two ids of four and two empty texts of one zero each.
    for (const CodeRow& row : codes)
        request.Ids({row.code, row.state}).Text("").Text("");
    Ask(kTroubleCodes, request);
}

std::optional<std::vector<bool>> FrontEnd::Select(const std::vector<Id>& ids, const std::vector<bool>& checked)
{
    Payload request;
    request.Number(0, 2).Number(ids.size(), 2).Ids(ids);
    for (std::size_t row = 0; row < ids.size(); ++row) {
        // The ticks follow the ids as a bit map, with a new byte begun at each eighth row; ten
        // rows take two bytes. The list of ticks must be at least as long as the ids.
        if (row % 8 == 0)
            request.push_back(0);
        request.back() |= checked[row] ? MapBit(row) : 0;
    }

    constexpr std::size_t kMapOffset = 3;
    const Data answer = Ask(kSelection, request);
    std::vector<bool> chosen;
    for (std::size_t row = 0; row < ids.size(); ++row)
        chosen.push_back(NumberAt(answer, kMapOffset + row / 8, 1) & MapBit(row));
    // A choice without a single tick is treated like Cancel, so a caller that gets a list can
    // count on one tick or more.
    if (std::count(chosen.begin(), chosen.end(), true) == 0)
        return std::nullopt;
    return chosen;
}

void FrontEnd::Picture()
{
    Ask(kPicture, {});
}

StreamKey FrontEnd::Frame(std::uint8_t type, const std::vector<ValueRow>& values)
{
    const Data answer = Ask(type, Payload().Values(values));
    // The second byte tells whether the user leaves the page. Without the mark the frame was just
    // acknowledged, and the first byte is not looked at.
    if (NumberAt(answer, 1, 1) != kLeaveMark)
        return StreamKey::None;
    const auto key = static_cast<StreamKey>(NumberAt(answer, 0, 1));
    // A key beyond the last enumerator counts as Back, so an unknown one still leaves the page.
    // The check depends on ClearCodes staying last in StreamKey. An answer of 04 FF gives
    // StoredCodes.
    return key > StreamKey::ClearCodes ? StreamKey::Back : key;
}

StreamKey FrontEnd::Stream(const std::vector<ValueRow>& values)
{
    return Frame(kStream, values);
}

StreamKey FrontEnd::ExtendedStream(const std::vector<ValueRow>& values)
{
    return Frame(kExtendedStream, values);
}

std::optional<std::size_t> FrontEnd::ActiveTest(const std::vector<Id>& entries, const std::vector<ValueRow>& values)
{
    Payload request;
    // Here the number of entries has one byte, where a menu uses two, so it fits up to 255
    // entries.
    request.Number(entries.size(), 1).Number(0, 5).Ids(entries).Values(values);
    return ChosenEntry(Ask(kActiveTest, request), entries.size());
}

void FrontEnd::Busy(const std::string& title, const std::string& text)
{
    Ask(kBusyBox, Payload().Text(title).Text(text));
}

// Answered twice: when the box is up, and when its time has run out.
void FrontEnd::Countdown(const std::string& title, const std::string& text)
{
    Ask(kCountdownBox, Payload().Text(title).Text(text));
    // Nothing may be sent between the two waits, since Send empties the queue and would drop the
    // second answer.
    m_link.AwaitAnswer();
}

void FrontEnd::Notice(const std::string& title, const std::string& text, Milliseconds time)
{
    m_link.Send(kNoRequest, Payload().Text(title).Text(text), Link::kShowNotice);
    // A notice has no answer to wait for. The pause goes on serving messages, so the program still
    // notices when the front end closes.
    m_link.Pause(time);
    m_link.Send(kNoRequest, {}, Link::kCloseNotice);
}

void FrontEnd::Tell(const std::string& title, const std::string& text)
{
    Ask(kQuestionBox, Payload().Number(kOkButton, 1).Number(0, 1).Text(title).Text(text));
}

bool FrontEnd::Confirm(const std::string& title, const std::string& text)
{
    // Yes is an answer of exactly one byte with the value 2; a longer, different or empty one
    // counts as no.
    return Ask(kQuestionBox, Payload().Number(kYesNoButtons, 1).Number(0, 1).Text(title).Text(text)) == Data{kYes};
}

std::int32_t FrontEnd::AskInteger(const std::string& title, const std::string& prompt)
{
    // The four bytes are taken as a signed number, so FF FF FF FF gives -1.
    return static_cast<std::int32_t>(NumberAt(Ask(kIntegerInput, Payload().Text(title).Text(prompt)), 0, 4));
}

std::string FrontEnd::AskShortText(const std::string& title, const std::string& prompt)
{
    return TextAt(Ask(kShortTextInput, Payload().Text(title).Text(prompt)), 0);
}

std::string FrontEnd::AskDecimal(const std::string& title, const std::string& prompt, const std::string& preset,
                                 int places)
{
    Payload request;
    // The number of places travels as text too, for example "2".
    request.Text(title).Text(prompt).Text(preset).Text(std::to_string(places));
    return TextAt(Ask(kDecimalInput, request), kInputMarkSize);
}

std::string FrontEnd::AskText(const std::string& title, const std::string& prompt)
{
    return TextAt(Ask(kTextInput, Payload().Text(title).Text(prompt).Text("")), kInputMarkSize);
}
