// What a data-stream page decides without a window: where each item goes, and what a frame is answered with.
#pragma once

#include "records/rows/StreamFrame.h"

constexpr TextId kStripItemId = 0x19200003; // shown in the trouble-code list
constexpr int kMeterCount = 2;              // the last items of a frame

float MeterAngle(int meter, std::string_view value);

// Which item of the frame each row of the list shows.
class RowOrder
{
public:
    RowOrder() = default;
    explicit RowOrder(const StreamFrame& frame); // in frame order, without the strip and the meters

    const std::vector<int>& Items() const { return m_arrRowToItem; }
    bool MoveToTop(int row); // false when nothing moves

private:
    std::vector<int> m_arrRowToItem;
};

enum LeaveCode : std::uint8_t
{
    LEAVE_BACK = 1,
    LEAVE_ALL = 2, // followed by CURR, HIS and CLR
    LEAVE_MENU3 = 10,
    LEAVE_MENU4 = 11,
};

// The user's wishes wait here for the next frame, whose answer carries them.
class DataStreamReply
{
public:
    void EnterPage() { m_bLeave = false, m_nLeaveCode = LEAVE_BACK; }
    void Leave() { m_bLeave = true; } // with the code that is waiting, if any
    void SetLeave(int code) { m_bLeave = true, m_nLeaveCode = code; }
    void SetMode(int mode) { m_nMode = mode; }
    bool HasMode() const { return m_nMode != 0; }

    // A leave code goes out once, and "back" from then on. Only an extended frame's answer uses the mode up.
    ByteVector Take(bool extended);

private:
    bool m_bLeave = false;
    std::uint8_t m_nLeaveCode = LEAVE_BACK;
    std::uint8_t m_nMode = 0;
};

// A row's standard range and help, for the information box.
std::string FormatStdValueText(std::string_view label, std::string_view min, std::string_view max,
                               std::string_view help);
