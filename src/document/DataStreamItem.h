// One row of a data-stream or active-test page.
#pragma once

#include "document/CycQueue.h"

#include <cstdint>
#include <string>

struct DataStreamItem
{
    static constexpr std::uint32_t kChosenForGraph = 1; // in Flag

    std::uint32_t ID = 0;
    std::uint32_t Flag = 0;
    bool bGraph = false; // the first value was a number, so the row keeps a history and can be drawn
    std::string N;       // name
    std::string U;       // unit
    int nBitS = 0;       // below 1 when the values have no decimals
    CycQueue Queue;
    std::string Max; // the standard range, as the help library words it
    std::string Min;
    std::string Help;
};
