// The front end's screens as calls: each writes one request and gives back what the user made of it.
#pragma once

#include "tools/vehicle/Link.h"

#include <string>

using Id = std::uint32_t; // of a text in one of the vehicle's libraries

struct CodeRow
{
    Id code;
    Id state;
};

struct ValueRow
{
    Id id;
    std::string text;
};

// What the user asks for on a page of live values.
enum class StreamKey : std::uint8_t
{
    None,
    Back,
    AllCodes,
    CurrentCodes,
    StoredCodes,
    ClearCodes,
};

class FrontEnd
{
public:
    static constexpr Id kStripId = 0x19200003; // a value with this id is shown in the trouble-code strip

    explicit FrontEnd(Link& link) : m_link(link) {}

    std::string Introduce(); // gives the box's serial number
    [[noreturn]] void Leave();

    // Nothing stands for Back or Cancel.
    std::optional<std::size_t> Menu(Id title, const std::vector<Id>& entries);
    void TroubleCodes(const std::vector<CodeRow>& codes);
    std::optional<std::vector<bool>> Select(const std::vector<Id>& ids, const std::vector<bool>& checked);
    void Picture();

    // One frame each. The last two values of a stream go to the meters.
    StreamKey Stream(const std::vector<ValueRow>& values);
    StreamKey ExtendedStream(const std::vector<ValueRow>& values);
    std::optional<std::size_t> ActiveTest(const std::vector<Id>& entries, const std::vector<ValueRow>& values);

    void Busy(const std::string& title, const std::string& text); // stays up until the next page or box
    void Countdown(const std::string& title, const std::string& text);
    void Notice(const std::string& title, const std::string& text, Milliseconds time);
    void Tell(const std::string& title, const std::string& text);
    bool Confirm(const std::string& title, const std::string& text);

    // Cancel gives 0, an empty text or, for a decimal, the preset.
    std::int32_t AskInteger(const std::string& title, const std::string& prompt);
    std::string AskShortText(const std::string& title, const std::string& prompt);
    std::string AskDecimal(const std::string& title, const std::string& prompt, const std::string& preset, int places);
    std::string AskText(const std::string& title, const std::string& prompt);

private:
    Data Ask(std::uint8_t type, const Data& payload);
    StreamKey Frame(std::uint8_t type, const std::vector<ValueRow>& values);

    Link& m_link;
};
