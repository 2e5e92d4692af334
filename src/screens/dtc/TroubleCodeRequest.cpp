/*
 * Unpacks a report of trouble codes and formats those without a text.
 */
#include "screens/dtc/TroubleCodeRequest.h"

#include "platform/Text.h"

std::vector<TroubleCode> ParseTroubleCodeRequest(Bytes payload)
{
    ByteReader in(payload);
    std::vector<TroubleCode> codes;
    for (int count = in.U16BE(); count > 0; --count) {
        const TroubleCode code{in.U32BE(), in.U32BE()};
        // A code that is cut short is dropped, and reading ends there.
        if (in.Overran())
            break;
        codes.push_back(code);
        in.Skip(in.Text().size() + 1); // a text that is not shown, and as many bytes again
    }
    return codes;
}

ByteVector TroubleCodeReply()
{
    return {0, 0};
}

std::string FormatTroubleCode(TextId id)
{
    // In 0x4123 bits 14 and 15 hold 1, which picks C, and 0x0123 remains.
    return Format("%c%04X", "PCBU"[id >> 14 & 3], id & 0x3FFF);
}
