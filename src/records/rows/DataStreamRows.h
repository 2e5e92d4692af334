// The rows of a page of live values: the first frame makes them, and every later one adds to their histories.
#pragma once

#include "document/DataStreamItem.h"
#include "records/rows/StreamFrame.h"

// Still without the libraries' texts. The first value decides for good whether the row is numeric.
DataStreamItem MakeDataStreamRow(const StreamValue& first);
void SetStdRange(DataStreamItem& row, std::string_view range); // as in "10 ~ 20"
// What the help library holds for the row. The help text is cut to what its field keeps.
void SetRangeAndHelp(DataStreamItem& row, std::string_view range, std::string_view help);

bool HasSameIds(std::span<const DataStreamItem> rows, const StreamFrame& frame);

// False, and nothing is stored, when the frame has another number of rows.
bool StoreFrame(std::span<DataStreamItem> rows, const StreamFrame& frame);

bool IsInStdRange(std::string_view value, std::string_view max, std::string_view min);
