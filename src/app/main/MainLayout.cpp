/*
 * Works out rectangles for the main window by arithmetic alone and keeps no state between calls.
 * ComputeMainLayout splits the difference from the design size into shares and hands these to
 * helpers that fill the places. Their order matters: the bottom buttons need the stream list's
 * lower edge, and the skin areas copy places that are already set. ComputeMenuLayout and
 * ComputeBarLayout fit a given number of buttons into areas of that skin.
 */
#include "app/main/MainLayout.h"

#include <algorithm>

namespace {

constexpr int kBottomButtonCount = 6;
constexpr int kTitleButtonStep = 22;
constexpr CSize kTitleButtonSize{18, 17};

// Cuts toward zero when shrinking too: 24.3 gives 24 and -7.2 gives -7.
int Trunc(double value)
{
    return static_cast<int>(value);
}

// How the difference from the design size is shared out.
struct Growth
{
    // Members are initialised in the order of their declaration below, and later ones use earlier
    // ones, so that order must stay. A client of 1280 x 1024 gives dx and dy 256, left and right
    // 128, title 11, bottom 24, upper (256 - 24) / 2 = 116 and panel 105. When the height shrinks,
    // the upper part gives up a quarter instead of half, and the lists below take the rest.
    explicit Growth(CSize client)
        : dx(client.cx - kDesignSize.cx), dy(client.cy - kDesignSize.cy), left(dx / 2), right(dx - left),
          title(Trunc(33 * dy / 768.0)), bottom(Trunc(73 * dy / 768.0)), upper((dy - bottom) / (dy < 0 ? 4 : 2)),
          panel(upper - title)
    {}

    double Widened(int width) const { return width * dx / 1024.0 + width; }

    int dx, dy;
    int left, right; // the two halves of the window
    int title;       // the title band
    int bottom;      // the bottom band
    int upper;       // everything above the DATASTREAM band
    int panel;       // the upper panel alone
};

// A design height of 22 gains 8 per 768 of extra height and 14 per 1024 of extra width; others
// gain in proportion. With dx and dy at 256 the bottom font is 28 and the menu font 20.
void ChooseFonts(const Growth& grow, CSize client, MainLayout& layout)
{
    constexpr int kSmallestMenuFont = 14;
    constexpr int kLargestRowFont = 25; // the rows that stay 30 high would cut a larger one
    const auto height = [&](int design) {
        const double share = design / 22.0;
        return Trunc(design + 8 * share * grow.dy / 768 + 14 * share * grow.dx / 1024);
    };
    layout.largeFonts = client.cx >= 900 && client.cy >= 600;
    layout.bottomFont = height(22);
    layout.extraFont = std::min(height(20), kLargestRowFont);
    layout.menuFont = std::max(height(16), kSmallestMenuFont);
    layout.barFont = std::min(layout.menuFont, kLargestRowFont);
}

std::vector<CRect> TwoColumns(const CRect& first, int columnStep, int count)
{
    std::vector<CRect> cells;
    // Goes row by row, left before right, with the rows touching: the ninth button, i = 8, stands
    // alone on the left of the fifth row.
    for (int i = 0; i < count; ++i)
        cells.push_back(first.Moved(i % 2 * columnStep, i / 2 * first.Height()));
    return cells;
}

// Nine buttons, and below them a last row that ends at "bottom".
MenuLayout MenuGrid(const CRect& first, int gap, int bottom)
{
    const int step = first.Width() + gap;
    const CRect lastRow = first.Moved(0, bottom - first.bottom);
    return {TwoColumns(first, step, kMenuButtonCount), lastRow, lastRow.Moved(step, 0)};
}

void PlaceMenu(const Growth& grow, MainPlaces& places)
{
    const CSize size(Trunc(grow.left / 4.0 + 118), 33 + Trunc(grow.panel / 12.0 / 2));
    const int gap = Trunc(grow.Widened(10) + grow.left % 4);
    places.funcSel = {{24, grow.title + 66}, {grow.left / 2 + 260, 15}};
    places.menu = MenuGrid({{9, grow.title + 87}, size}, gap, grow.upper + 293);
}

void PlaceMeters(const Growth& grow, MainPlaces& places)
{
    const int x = grow.left / 2 + 268;
    const int width = grow.left - grow.left / 2 + 226;
    // What the names gain is taken from the gauges, so it cancels out and the four rows end at
    // upper + 295. For title 11 and panel 105 the heights from 44 on are 35, 148, 35 and 149,
    // ending at 411.
    const int name = grow.panel / 10;
    const auto row = [&](int top, int height) { return CRect({x, top}, {width, height}); };

    places.nameA = row(grow.title + 33, name + 25);
    places.gaugeA = row(places.nameA.bottom, grow.panel / 2 - name + 106);
    places.nameB = row(places.gaugeA.bottom, name + 25);
    places.gaugeB = row(places.nameB.bottom, grow.panel - grow.panel / 2 - name + 106);
    places.textB = row(grow.dy / 2 + 232, 25);
}

void PlaceLists(const Growth& grow, int rightEdge, MainPlaces& places)
{
    const int x = grow.left + 500;
    const int titleWidth = std::max(grow.right + 120, 100);
    places.dtcTitle = {{510 + grow.right + (grow.right + 520 - titleWidth) / 2, grow.title + 36}, {titleWidth, 22}};
    places.dtcList = {x, grow.title + 58, rightEdge - 8, grow.upper + 266};
    const int quarter = places.dtcList.Width() / 4;
    places.extraButtons = {{{x, places.dtcList.bottom}, {quarter, 30}}, quarter};

    const int top = grow.upper + 324;
    const int height = grow.dy - grow.bottom - grow.upper + 373;
    places.dataStream = {24, grow.upper + 299, 528, top};
    places.streamList = {{4, top}, {grow.left + 491, height}};
    places.mainList = {{x, top}, {rightEdge - grow.dx + grow.left - 507, height}};
}

// Centred between the lists and the window's bottom, or squeezed in there.
ControlRow PlaceBottomButtons(const Growth& grow, CSize window, int listBottom)
{
    const int width = std::max(90, Trunc(grow.Widened(150)));
    const int height = width / 3;
    const int gap = std::max(5, Trunc(grow.Widened(10)));
    const int centred = (window.cx - kBottomButtonCount * width - (kBottomButtonCount - 1) * gap) / 2;
    const CRect first({std::min(Trunc(grow.Widened(55)), centred), window.cy - height - 10}, {width, height});

    const int free = window.cy - listBottom;
    // The squeezed row below is free - 6 high, so the two cases meet where height + 6 equals free.
    // In a 1280 x 1024 window with the lists ending at 929, free is 95 and height 62, and the
    // row's top moves from 952 to 946.
    if (height + 6 < free)
        return {first.Moved(0, Trunc((free - height) / 2.0 + listBottom - first.top)), width + gap};
    return {{first.left, listBottom + 2, first.right, window.cy - 4}, width + gap};
}

SkinLayout SliceSkin(const Growth& grow, int width, const MainPlaces& places)
{
    const int menuWidth = grow.left / 2 + 260;
    return {.titleBand = {0, 0, width, 33 + grow.title},
            .funcSelBand = {{4, grow.title + 33}, {menuWidth, 30}},
            .funcSelLabel = {{4, grow.title + 63}, {menuWidth, 18}},
            .menuPanel = {{4, grow.title + 81}, {menuWidth, grow.panel + 214}},
            .gaugeB = places.gaugeB,
            .dtcList = places.dtcList,
            .dataStreamBand = {{4, grow.upper + 296}, {width, 28}},
            .mainList = places.mainList,
            .bottomBand = {{4, 695 + grow.dy - grow.bottom}, {width, grow.bottom + 73}}};
}

} // namespace

MainLayout ComputeMainLayout(CSize client, CSize window, int border)
{
    // A client with neither width nor height would count as shrinking by the whole design, so the
    // window size stands in.
    if (client.cx <= 0 && client.cy <= 0)
        client = window;
    const Growth grow(client);

    MainLayout layout;
    MainPlaces& places = layout.places;
    places.logo = {{40, 0}, {Trunc(grow.Widened(300)), 31}};
    const int buttonTop = Trunc(std::max(8 + 8 * grow.dy / 768.0, 2.0));
    places.titleButtons = {{{window.cx - 70, buttonTop}, kTitleButtonSize}, kTitleButtonStep};
    PlaceMenu(grow, places);
    PlaceMeters(grow, places);
    PlaceLists(grow, window.cx - 4 * border, places);
    places.bottomButtons = PlaceBottomButtons(grow, window, places.streamList.bottom);

    layout.skin = SliceSkin(grow, client.cx, places);
    ChooseFonts(grow, client, layout);
    return layout;
}

MenuLayout ComputeMenuLayout(const CRect& panel, int count)
{
    constexpr int kTallestButton = 40;
    constexpr int kTallestLastRow = 30;
    constexpr int kMostThatShrink = 13; // entries without a button still count, but must leave the nine usable

    const int shown = ClampMenuCount(count);
    // Allows for (count + 1) / 2 rows and one more for Menu10, and needs a count above zero. A
    // panel 214 high gives 210 / 6 = 35 for 9 entries; for 4 entries, 210 / 3.5 = 60 is cut to 40.
    const int height =
        std::min(Trunc((panel.Height() - 4) / ((std::min(count, kMostThatShrink) + 3) / 2.0)), kTallestButton);
    const int width = Trunc((panel.Width() - 5) / 2.0 - 5);
    const int step = width + 5 + (panel.Width() - 2 * width - 15) / 3;
    const CRect first({panel.left + 5, panel.top + 4}, {width, height});

    CRect lastRow = first.Moved(0, height * ((shown + 1) / 2));
    // The lower edge is fitted to the panel first and the top set afterwards, so a cut in height
    // comes off the top. For a panel from 81 to 295 with 9 buttons, 260 to 295 becomes 264 to 294.
    if (lastRow.bottom >= panel.bottom)
        lastRow.bottom = panel.bottom - 1;
    else if (lastRow.bottom < panel.bottom - 3)
        lastRow.bottom = panel.bottom - 2;
    lastRow.top = std::max(lastRow.top, lastRow.bottom - kTallestLastRow);
    return {TwoColumns(first, step, shown), lastRow, lastRow.Moved(step, 0)};
}

ControlRow ComputeBarLayout(const SkinLayout& skin, int count)
{
    constexpr int kLongestStep = 130;
    constexpr int kGap = 2;
    // Counting at least one button avoids a division by zero. The step includes the gap: five
    // buttons over 516 pixels get a step of 103 and a width of 101.
    const int step = std::min(skin.mainList.Width() / std::max(count, 1), kLongestStep);
    const CRect band = skin.dataStreamBand.Inflated(0, -kGap);
    return {{{skin.mainList.left, band.top}, {step - kGap, band.Height()}}, step};
}

MainPlaces FixedMainPlaces()
{
    // These numbers are not ComputeMainLayout at zero growth and have to be changed separately:
    // the DTC list starts at 496 here and at 500 there.
    return {.logo = {{40, 0}, {300, 31}},
            .titleButtons = {{{953, 10}, kTitleButtonSize}, kTitleButtonStep},
            .funcSel = {{23, 78}, {140, 28}},
            .menu = MenuGrid({{15, 100}, {108, 33}}, 21, 293),
            .nameA = {{262, 32}, {227, 25}},
            .gaugeA = {{264, 57}, {226, 92}},
            .nameB = {{262, 149}, {227, 25}},
            .gaugeB = {{264, 170}, {226, 92}},
            .textB = {{264, 254}, {227, 25}},
            .dtcTitle = {{706, 38}, {120, 28}},
            .dtcList = {{496, 54}, {521, 180}},
            .extraButtons = {{{496, 234}, {130, 30}}, 130},
            .dataStream = {{23, 266}, {504, 28}},
            .streamList = {{3, 296}, {491, 375}},
            .mainList = {{498, 296}, {521, 375}},
            .bottomButtons = {{{55, 687}, {140, 60}}, 160}};
}

int ClampMenuCount(int count)
{
    // Zero stays zero, so a menu may be empty; -1 and 12 both give 9.
    return count < 0 ? kMenuButtonCount : std::min(count, kMenuButtonCount);
}
