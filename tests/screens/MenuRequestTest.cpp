/*
 * Checks how a menu request is parsed and how an id and its number decide where an entry is
 * placed.
 */
#include "screens/menu/MenuRequest.h"

#include "tests/support/Hex.h"
#include "tests/support/PageRequests.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuRequest, AFalseCountYieldsTheIdsThatAreThere)
{
    // The count claims FFFF ids, but two follow; the odd byte 55 is no whole id and is dropped.
    const ByteVector packet = RequestPacket(SPT_MENU_ID, Hex("0102 0000 FFFF 00000001 0A0B0C0D 55"));
    const MenuRequest request = ParseMenuRequest(DiagPacket(packet));
    EXPECT_EQ(request.selected, 0x102);
    EXPECT_EQ(request.ids, (std::vector<TextId>{1, 0x0A0B0C0D}));
}

TEST(MenuRequest, AnIdMaySendItsEntryToAnExtraButton)
{
    // The number matters as well: 00520001 is a menu entry at 4, an extra button at 5 and has no
    // button at 6.
    const struct
    {
        TextId id;
        int number;
        MenuPlace place;
    } cases[] = {
        {0x000F0001, 5, {MenuPlace::Menu}},        {0x01520001, 5, {MenuPlace::Menu}},
        {0x00520001, 4, {MenuPlace::Menu}},        {0x00520001, 5, {MenuPlace::Extra, 1}},
        {0x00520001, 6, {MenuPlace::NoButton, 1}}, {0x002D0001, 4, {MenuPlace::Extra, 3}},
        {0x001F0001, 5, {MenuPlace::Dropped}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceMenuEntry(c.id, c.number), c.place) << std::hex << c.id << " at " << c.number;
}

} // namespace
