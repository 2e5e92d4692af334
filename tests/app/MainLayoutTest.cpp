/*
 * Checks the layout arithmetic without opening a window. ComputeMainLayout turns a size into
 * control places, skin bands and font heights, while ComputeMenuLayout and ComputeBarLayout place
 * the buttons within their areas. The design size of 1024 by 768 pins down the whole table; the
 * other sizes check scaling, limits and rounding on a few samples.
 */
#include "app/main/MainLayout.h"

#include "tests/support/PrintGeometry.h"

#include <gtest/gtest.h>

namespace {

// Passes one size for both size arguments; the border is zero unless a test sets it.
MainLayout LayoutFor(int width, int height, int border = 0)
{
    return ComputeMainLayout({width, height}, {width, height}, border);
}

std::vector<int> Fonts(const MainLayout& layout)
{
    return {layout.bottomFont, layout.extraFont, layout.menuFont, layout.barFont};
}

TEST(MainLayout, TheDesignSize)
{
    const MainLayout layout = LayoutFor(1024, 768);
    const MainPlaces& at = layout.places;
    // A few members stand for each evenly spaced group. Menu buttons 0 and 1 start at 9 and 137,
    // so columns are 128 apart; button 8 is in the fifth row, at 87 + 4 * 33 = 219. Bottom buttons
    // 0 and 5 start at 37 and 837, a step of 160.
    const std::pair<CRect, CRect> places[] = {
        {at.logo, {40, 0, 340, 31}},
        {at.titleButtons[0], {954, 8, 972, 25}},
        {at.titleButtons[2], {998, 8, 1016, 25}},
        {at.funcSel, {24, 66, 284, 81}},
        {at.menu.buttons[0], {9, 87, 127, 120}},
        {at.menu.buttons[1], {137, 87, 255, 120}},
        {at.menu.buttons[8], {9, 219, 127, 252}},
        {at.menu.menu10, {9, 260, 127, 293}},
        {at.menu.fixedButton, {137, 260, 255, 293}},
        {at.nameA, {268, 33, 494, 58}},
        {at.gaugeA, {268, 58, 494, 164}},
        {at.nameB, {268, 164, 494, 189}},
        {at.gaugeB, {268, 189, 494, 295}},
        {at.dtcTitle, {710, 36, 830, 58}},
        {at.dtcList, {500, 58, 1016, 266}},
        {at.extraButtons[0], {500, 266, 629, 296}},
        {at.extraButtons[3], {887, 266, 1016, 296}},
        {at.dataStream, {24, 299, 528, 324}},
        {at.streamList, {4, 324, 495, 697}},
        {at.mainList, {500, 324, 1017, 697}},
        {at.bottomButtons[0], {37, 708, 187, 758}},
        {at.bottomButtons[5], {837, 708, 987, 758}},
    };
    for (const auto& [actual, expected] : places)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(Fonts(layout), (std::vector{22, 20, 16, 16}));
}

TEST(MainLayout, ALargerWindow)
{
    const MainLayout layout = LayoutFor(1280, 1024);
    EXPECT_EQ(layout.places.dtcList, CRect(628, 69, 1272, 382));
    EXPECT_EQ(layout.places.mainList, CRect(628, 440, 1273, 929));
    EXPECT_EQ(layout.places.bottomButtons[0], CRect({49, 946}, {187, 62}));
    // 49 + 5 * 199 = 1044, so the step here is 199.
    EXPECT_EQ(layout.places.bottomButtons[5].left, 1044);
    EXPECT_EQ(Fonts(layout), (std::vector{28, 25, 20, 20}));
    // From 1280 to 1920 wide the extra font stays at 25 while the other three grow.
    EXPECT_EQ(Fonts(LayoutFor(1920, 1080)), (std::vector{37, 25, 27, 25}));
}

TEST(MainLayout, ASmallerWindow)
{
    const MainLayout layout = LayoutFor(800, 600);
    EXPECT_EQ(layout.skin.titleBand.Height(), 33 - 7);
    EXPECT_EQ(layout.skin.bottomBand.Height(), 73 - 15);
    EXPECT_EQ(layout.skin.menuPanel.Height(), 214 - 31);
    EXPECT_EQ(layout.places.bottomButtons[0], CRect({31, 552}, {117, 39}));
    EXPECT_EQ(layout.places.bottomButtons.step.cx, 124);
    EXPECT_EQ(Fonts(layout), (std::vector{17, 15, 14, 14}));

    // Large fonts need both 900 pixels of width and 600 of height; one pixel less in either turns
    // them off.
    EXPECT_TRUE(LayoutFor(900, 600).largeFonts);
    EXPECT_FALSE(LayoutFor(899, 600).largeFonts);
    EXPECT_FALSE(LayoutFor(900, 599).largeFonts);
}

TEST(MainLayout, ABorderNarrowsTheRightHandLists)
{
    // A border of 1 moves both right edges in by four pixels, from 1016 to 1012 and from 1017 to
    // 1013.
    const MainPlaces at = LayoutFor(1024, 768, 1).places;
    EXPECT_EQ(at.dtcList.right, 1012);
    EXPECT_EQ(at.mainList.right, 1013);
}

TEST(MainLayout, TheMenuFillsItsPanel)
{
    const MenuLayout two = ComputeMenuLayout({0, 0, 260, 300}, 2);
    // Two entries share one row: each button is 122 wide and 40 high, with 5 pixels between them.
    // The lowest row is kept for the two fixed buttons.
    EXPECT_EQ(two.buttons, (std::vector<CRect>{{5, 4, 127, 44}, {132, 4, 254, 44}}));
    EXPECT_EQ(two.menu10, CRect(5, 268, 127, 298));
    EXPECT_EQ(two.fixedButton, CRect(132, 268, 254, 298));
    // Twelve entries still give nine buttons.
    EXPECT_EQ(ComputeMenuLayout({0, 0, 260, 300}, 12).buttons.size(), 9u);
    // Entries beyond the buttons shrink the rows only so far: 40 of them would leave buttons 13 pixels high.
    EXPECT_EQ(ComputeMenuLayout({0, 0, 260, 300}, 40).buttons[0].Height(), 37);
}

TEST(MainLayout, TheBarButtonsStayInTheirBandAtEverySize)
{
    for (const CSize size : {CSize(640, 480), CSize(800, 600), CSize(1024, 768), CSize(1920, 1080)}) {
        const SkinLayout skin = LayoutFor(size.cx, size.cy).skin;
        // Index 7 is the last of the eight buttons requested. It must keep a real area, end within
        // the window and lie between the top of the data stream band and the top of the main list.
        const CRect last = ComputeBarLayout(skin, 8)[7];
        EXPECT_FALSE(last.IsEmpty());
        EXPECT_LE(last.right, size.cx);
        EXPECT_GE(last.top, skin.dataStreamBand.top);
        EXPECT_LE(last.bottom, skin.mainList.top);
    }
}

} // namespace
