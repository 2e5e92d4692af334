// The identification of the vehicle-interface box, laid out as the diagnosis program receives it.
#pragma once

// Every text ends in a zero within its field.
struct BoxInfo
{
    char softwareVersion[8]{};
    char boxVersion[8]{};
    char productionDate[15]{};
    char serialNumber[13]{};
};

static_assert(sizeof(BoxInfo) == 44);
