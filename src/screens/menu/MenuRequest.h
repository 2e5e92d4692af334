// A menu request, which button each of its entries gets, and the answers.
#pragma once

#include "foundation/library/TextLibrary.h"
#include "foundation/link/DiagPacket.h"

struct MenuRequest
{
    int selected = 0;
    std::vector<TextId> ids; // the title, then the entries
};

MenuRequest ParseMenuRequest(const DiagPacket& packet);

ByteVector MenuReply(int entry); // the first entry is 0
ByteVector MenuBackReply();

constexpr int kExtraButtonCount = 4; // ALL, CURR, HIS and CLR

// An id of the form 00 hm xx xx sends the entries from number h on to the extra buttons in the mask m.
struct MenuPlace
{
    enum Kind
    {
        Menu,     // the menu button of the entry's own number
        Extra,    // extra button "index"
        NoButton, // the mask has no button left for the "index"th extra entry
        Dropped
    };

    Kind kind;
    int index = 0;

    bool operator==(const MenuPlace&) const = default;
};

MenuPlace PlaceMenuEntry(TextId id, int number); // the first entry is number 1

// The number of the nth set bit, n from 1; -1 when there is none.
int FindNthSetBit(int n, std::uint8_t mask);
