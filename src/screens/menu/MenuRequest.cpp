/*
 * Reads a menu packet, assigns entries to buttons and builds the answers.
 */
#include "screens/menu/MenuRequest.h"

MenuRequest ParseMenuRequest(const DiagPacket& packet)
{
    return {.selected = ByteReader(packet.Payload()).U16BE(), .ids = ShareMemItemIds(packet)};
}

ByteVector MenuReply(int entry)
{
    // The number is sent twice: entry 2 gives 00 02 00 02.
    const auto number = static_cast<std::uint16_t>(entry);
    return ByteWriter().U16BE(number).U16BE(number).Data();
}

ByteVector MenuBackReply()
{
    return {0xFF, 0xFF, 0x00, 0x00};
}

MenuPlace PlaceMenuEntry(TextId id, int number)
{
    // With id 0x00350000 the extra entries start at 3 and the mask is 5: entry 3 gets button 0,
    // entry 4 button 2, entry 5 NoButton, and entry 7 is dropped.
    const int from = id >> 24 == 0 ? id >> 20 & 0xF : 0;
    if (from == 0 || number < from)
        return {MenuPlace::Menu};

    const int nth = number - from;
    if (nth >= kExtraButtonCount)
        return {MenuPlace::Dropped};
    const int button = FindNthSetBit(nth + 1, id >> 16 & 0xF);
    return button < 0 ? MenuPlace{MenuPlace::NoButton, nth} : MenuPlace{MenuPlace::Extra, button};
}

int FindNthSetBit(int n, std::uint8_t mask)
{
    for (int bit = 0; bit < 8 && n > 0; ++bit) {
        if ((mask >> bit & 1) && --n == 0)
            return bit;
    }
    return -1;
}
