// The style word of the text window, and its sets of buttons.
//   bits 0-7 kind   bits 8-15 button set   bit 30 join the lines   bit 31 answer the diagnosis program
#pragma once

#include <cstdint>
#include <span>

using TextInfoStyle = std::uint32_t;

enum TextInfoKind : int
{
    TEXT_BUSY = 0,     // an animation and no buttons
    TEXT_INFO = 1,     // paged text
    TEXT_QUESTION = 2, // up to two buttons, each with a result code
};

enum TextButtons : int
{
    BUTTONS_NONE = 0,
    BUTTONS_OK = 1,
    BUTTONS_OK_CANCEL = 2,
    BUTTONS_YES_NO = 3,
    BUTTONS_RETRY_CANCEL = 4,
    BUTTONS_ACKNOWLEDGE = 6,
    BUTTONS_HIDDEN_OK = 7,
};

// These go to the diagnosis program as they are.
enum TextResult : int
{
    RESULT_NONE = -1,
    RESULT_OK = 0,
    RESULT_CANCEL = 1,
    RESULT_YES = 2,
    RESULT_NO = 3,
    RESULT_RETRY = 4,
    RESULT_ACKNOWLEDGED = 5,
};

struct TextInfoButton
{
    std::uint32_t caption;
    TextResult result;
};

using TextInfoButtonSet = std::span<const TextInfoButton>;

TextInfoButtonSet GetTextInfoButtonSet(int set); // empty for a set that does not exist

constexpr TextInfoStyle MakeTextInfoStyle(int kind, int buttonSet, bool joinLines, bool reply)
{
    return TextInfoStyle{reply} << 31 | TextInfoStyle{joinLines} << 30 | (buttonSet & 0xFF) << 8 | (kind & 0xFF);
}

constexpr TextInfoStyle MakeBusyTextStyle(bool reply)
{
    return MakeTextInfoStyle(TEXT_BUSY, BUTTONS_NONE, false, reply);
}

constexpr TextInfoStyle MakeQuestionTextStyle(bool reply, int buttonSet)
{
    return MakeTextInfoStyle(TEXT_QUESTION, buttonSet, false, reply);
}

// clang-format off
constexpr int GetTextStyleKind(TextInfoStyle style) { return static_cast<int>(style & 0xFF); }
constexpr int GetTextStyleButtons(TextInfoStyle style) { return static_cast<int>(style >> 8 & 0xFF); }
constexpr bool GetTextStyleJoinLines(TextInfoStyle style) { return style >> 30 & 1; }
constexpr bool GetTextStyleReply(TextInfoStyle style) { return style >> 31; }
constexpr bool IsBusyTextStyle(TextInfoStyle style) { return GetTextStyleKind(style) == TEXT_BUSY; }
constexpr bool IsInfoTextStyle(TextInfoStyle style) { return GetTextStyleKind(style) == TEXT_INFO; }
constexpr bool HasValidTextStyleButtons(TextInfoStyle style) { return GetTextStyleButtons(style) < BUTTONS_HIDDEN_OK; }
// clang-format on
