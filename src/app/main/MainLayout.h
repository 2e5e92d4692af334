// Where everything in the main window goes. The design is 1024 x 768; every place follows from how much the
// window differs from that.
#pragma once

#include "app/ControlRow.h"

#include <array>
#include <optional>
#include <vector>

constexpr CSize kDesignSize{1024, 768};
constexpr CSize kMinimumWindowSize{640, 480};
constexpr int kMenuButtonCount = 9;

// The areas that the pieces of the skin are stretched into.
struct SkinLayout
{
    CRect titleBand;
    CRect funcSelBand;
    CRect funcSelLabel;
    CRect menuPanel;
    CRect gaugeB;
    CRect dtcList;
    CRect dataStreamBand;
    CRect mainList;
    CRect bottomBand;
};

struct MenuLayout
{
    std::vector<CRect> buttons; // from Menu1 on
    CRect menu10;
    CRect fixedButton;
};

struct MainPlaces
{
    CRect logo;
    ControlRow titleButtons; // minimize, maximize, close
    CRect funcSel;
    MenuLayout menu;
    CRect nameA, gaugeA, nameB, gaugeB, textB;
    CRect dtcTitle;
    CRect dtcList;
    ControlRow extraButtons;
    CRect dataStream;
    CRect streamList;
    CRect mainList; // also the Flash pane and the information box
    ControlRow bottomButtons;
};

struct MainLayout
{
    MainPlaces places;
    SkinLayout skin;

    bool largeFonts = true; // in the lists and the information box
    // Character heights.
    int bottomFont = 0;
    int extraFont = 0;
    int menuFont = 0;
    int barFont = 0; // Menu10 and the fixed button
};

// "border" is the width of the window's plain border, if it has one.
MainLayout ComputeMainLayout(CSize client, CSize window, int border = 0);

// Fills the panel with this many menu buttons, above the row of Menu10 and the fixed button.
MenuLayout ComputeMenuLayout(const CRect& panel, int count);

// The bar buttons share the part of the DATASTREAM band that lies above the main list.
ControlRow ComputeBarLayout(const SkinLayout& skin, int count);

// Fixed places for the design size.
MainPlaces FixedMainPlaces();

// More than nine, and any negative count, means nine.
int ClampMenuCount(int count);
