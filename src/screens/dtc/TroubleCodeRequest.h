// A report of trouble codes, and its answer.
#pragma once

#include "foundation/library/TextLibrary.h"

struct TroubleCode
{
    TextId id = 0; // the vehicle category, then the code in the two bytes of SAE J2012
    TextId statusId = 0;

    bool operator==(const TroubleCode&) const = default;
};

std::vector<TroubleCode> ParseTroubleCodeRequest(Bytes payload);

ByteVector TroubleCodeReply();

// How a code reads that no library knows, as in "C0123".
std::string FormatTroubleCode(TextId id);
