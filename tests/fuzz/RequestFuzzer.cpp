#include "app/main/BoxRequests.h"
#include "records/rows/DataStreamRows.h"
#include "screens/activetest/ActiveTestRequest.h"
#include "screens/dtc/TroubleCodeRequest.h"
#include "screens/menu/MenuRequest.h"
#include "screens/select/StreamSelectRequest.h"
#include "screens/stream/DataStreamRules.h"
#include "tests/support/PageRequests.h"

namespace {

void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void FuzzLiveValues(const StreamFrame& frame)
{
    std::vector<DataStreamItem> rows;
    for (const StreamValue& value : frame) {
        SetStdRange(rows.emplace_back(MakeDataStreamRow(value)), value.text);
        FormatStdValueText("", rows.back().Min, rows.back().Max, value.text);
        MeterAngle(0, value.text);
    }
    Require(HasSameIds(rows, frame) && StoreFrame(rows, frame));
    const RowOrder order(frame);
    for (const int item : order.Items())
        Require(item + kMeterCount < std::ssize(frame));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes payload(data, size);
    FormatCountdown(ParseBusyBoxRequest(payload).text, 20);
    ParseMessageBoxRequest(payload);
    ParseNoticeRequest(payload, ByteReader(payload).U16BE());

    // The pages read their requests by element, and what an element is follows from the request's type.
    const ByteVector menu = RequestPacket(SPT_MENU_ID, payload);
    int number = 0;
    for (const TextId id : ParseMenuRequest(DiagPacket(menu)).ids)
        Require(PlaceMenuEntry(id, ++number).index < kExtraButtonCount);

    for (const TroubleCode& code : ParseTroubleCodeRequest(payload))
        Require(FormatTroubleCode(code.id).size() == 5);

    const ByteVector selectionPacket = RequestPacket(SPT_STREAM_SELECT_ID, payload);
    const StreamSelectRequest selection = ParseStreamSelectRequest(DiagPacket(selectionPacket));
    const ByteVector reply = StreamSelectReply(0, selection.checked);
    Require(selection.checked.size() == selection.ids.size() && reply[2] + 3u == reply.size());

    FuzzLiveValues(ParseStreamFrame(payload));
    const ByteVector activeTest = RequestPacket(SPT_ACTIVE_TEST, payload);
    FuzzLiveValues(ParseActiveTestRequest(DiagPacket(activeTest)).rows);
    return 0;
}
