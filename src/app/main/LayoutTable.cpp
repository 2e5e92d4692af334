/*
 * Looks up controls by id in a fixed table, and keeps the places of a window and its child
 * controls in an INI file. SaveLayout writes one section for the window, if it is given a name,
 * and one for each child with an id. LoadLayout reads them back in the same order, falls back on
 * the table for a place that was not saved, and then lets the table's flags tie some controls to
 * the bottom of the window. Both take their section names from SectionOf, so a place is found
 * under the key it was saved with.
 */
#include "app/main/LayoutTable.h"

#include "foundation/ini/IniFile.h"
#include "platform/Text.h"
#include "res/dialogs/Main.h"

#include <algorithm>

namespace {

constexpr unsigned kLeft = 0x01, kTop = 0x02, kRight = 0x04, kBottom = 0x08, kWiden = 0x20, kHeighten = 0x40;
constexpr unsigned kTopFromBottom = 0x80;
constexpr unsigned kReachesBottom = 0x100;
// The flag bits lie below bit 16, and the distance from the window's bottom lies above them, so
// one number carries both. LoadLayout shifts right by this much to get the distance.
constexpr int kDistanceShift = 16;

constexpr unsigned kTree = kReachesBottom | kHeighten | kTop | kLeft | 70 << kDistanceShift;
constexpr unsigned kPane = kReachesBottom | kHeighten | kWiden | kTop | 115 << kDistanceShift;
constexpr unsigned kBar = kTopFromBottom | kBottom | 106 << kDistanceShift;
constexpr unsigned kBottomRow = kTopFromBottom | kBottom | 48 << kDistanceShift;

struct LayoutEntry
{
    int id;
    std::string_view name;
    unsigned flags;
    CRect rect;
};

// Applied directly to the argument, # yields the constant's name as text, while the plain argument
// becomes its number.
#define NAMED(id) id, #id
constexpr LayoutEntry g_layoutTable[] = {
    {NAMED(IDD_VELMIRA_DIALOG), 0, {0, 0, 764, 564}},
    {NAMED(IDC_BUTTON_MIN), kRight, {684, 9, 706, 31}},
    {NAMED(IDC_BUTTON_MAXIMIZE), kRight, {708, 9, 730, 31}},
    {NAMED(IDC_BUTTON_EXIT), kRight, {732, 9, 754, 31}},
    {NAMED(IDC_STATIC_MASTER), 0, {40, 0, 340, 31}},
    {NAMED(IDC_STATIC_LTD_MASTER), 0, {350, 0, 670, 31}},
    {NAMED(IDC_SHOCKWAVEFLASH1), 0, {133, 40, 433, 90}},
    {NAMED(IDC_STATIC_FLASH), 0, {133, 40, 433, 90}},
    {NAMED(IDC_BTN_L_1), kRight, {450, 52, 522, 80}},
    {NAMED(IDC_BTN_L_2), kRight, {525, 52, 597, 80}},
    {NAMED(IDC_BTN_L_3), kRight, {600, 52, 672, 80}},
    {NAMED(IDC_BTN_L_4), kRight, {675, 52, 747, 80}},
    {NAMED(IDC_STATIC_PATH), 0, {202, 94, 747, 114}},
    {NAMED(IDC_TREE_DIRECTORY), kTree, {30, 94, 182, 504}},
    {NAMED(IDC_STATIC_TITLE), 0, {202, 117, 747, 137}},
    {NAMED(IDC_LIST_DTAT_SHOW), kPane | kRight, {202, 140, 747, 461}},
    {NAMED(IDC_EXPLORER1), kPane | kLeft, {202, 140, 747, 461}},
    {NAMED(IDC_BTN_TAB_1), kLeft, {6, 94, 30, 194}},
    {NAMED(IDC_BTN_TAB_2), kLeft, {6, 194, 30, 294}},
    {NAMED(IDC_BTN_TAB_3), kLeft, {6, 294, 30, 394}},
    {NAMED(IDC_BTN_TAB_4), kLeft, {6, 394, 30, 494}},
    {NAMED(IDC_BUTTON_1), kBar | kLeft, {205, 465, 262, 493}},
    {NAMED(IDC_BUTTON_2), kBar | kLeft, {265, 465, 322, 493}},
    {NAMED(IDC_BUTTON_3), kBar | kLeft, {325, 465, 382, 493}},
    {NAMED(IDC_BUTTON_4), kBar | kLeft, {385, 465, 442, 493}},
    {NAMED(IDC_BUTTON_5), kBar | kLeft, {445, 465, 502, 493}},
    {NAMED(IDC_BUTTON_6), kBar | kLeft, {505, 465, 562, 493}},
    {NAMED(IDC_BUTTON_7), kBar | kLeft, {565, 465, 622, 493}},
    {NAMED(IDC_BUTTON_8), kBar | kLeft, {625, 465, 682, 493}},
    {NAMED(IDC_BUTTON_9), kBar | kRight, {683, 465, 740, 493}},
    {NAMED(IDC_BTN_SOFTWARE_REFRESH), kBottomRow, {14, 519, 118, 549}},
    {NAMED(IDC_BTN_HW_REFRESH), kBottomRow, {119, 519, 223, 549}},
    {NAMED(IDC_BTN_REGISTER), kBottomRow, {224, 519, 328, 549}},
    {NAMED(IDC_BTN_PRINT_), kBottomRow, {329, 519, 433, 549}},
    {NAMED(IDC_BTN_HELP_FILEW), kBottomRow, {434, 519, 538, 549}},
    {NAMED(IDC_BTN_ONLINE_HELP), kBottomRow, {539, 519, 643, 549}},
    {NAMED(IDC_BTN_EXIT_1), kBottomRow, {644, 519, 748, 549}},
};
#undef NAMED

const LayoutEntry* FindEntry(int id)
{
    // The pointer leads into the constant table, so it stays valid for the whole run.
    const auto found = std::ranges::find(g_layoutTable, id, &LayoutEntry::id);
    return found == std::end(g_layoutTable) ? nullptr : found;
}

std::vector<CWindow> ControlsWithId(const CWindow& window)
{
    std::vector<CWindow> controls;
    // Walks the direct children; a child's own children are not visited.
    for (HWND child = GetWindow(window.Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // An id of -1 may come back as 65535, which the cast to 16 bits turns into -1 again.
        // Controls with that id share it, so they could not have a section of their own.
        if (static_cast<short>(GetDlgCtrlID(child)) != -1)
            controls.emplace_back(child);
    }
    return controls;
}

std::string SectionOf(int id)
{
    // An id outside the table gives just the number and the underscore. Renumbering or renaming a
    // constant changes the section, and places saved before are then no longer found.
    return Format("%d_", id) + std::string(GetLayoutName(id));
}

void WriteRect(const Path& path, std::string_view section, const CRect& rect)
{
    IniSetInt(section, "x", rect.left, path);
    IniSetInt(section, "y", rect.top, path);
    IniSetInt(section, "w", rect.Width(), path);
    IniSetInt(section, "h", rect.Height(), path);
}

CRect ReadRect(const Path& path, std::string_view section, const CRect& fallback)
{
    // Each key falls back by itself. With x saved as 10 and nothing else, a fallback of {30, 94,
    // 182, 504} gives a left edge of 10 and keeps y at 94, the width of 152 and the height of 410.
    const auto read = [&](const char* key, int value) { return IniGetInt(section, key, value, path); };
    return {{read("x", fallback.left), read("y", fallback.top)},
            {read("w", fallback.Width()), read("h", fallback.Height())}};
}

} // namespace

std::string_view GetLayoutName(int id)
{
    const LayoutEntry* const entry = FindEntry(id);
    return entry ? entry->name : "";
}

std::optional<CRect> GetLayoutRect(int id)
{
    const LayoutEntry* const entry = FindEntry(id);
    return entry ? std::optional(entry->rect) : std::nullopt;
}

unsigned GetLayoutFlags(int id)
{
    const LayoutEntry* const entry = FindEntry(id);
    return entry ? entry->flags : 0;
}

bool SaveLayout(const Path& path, const CWindow& window, std::string_view section)
{
    if (path.empty() || !window.HasWindow())
        return false;
    if (!section.empty())
        WriteRect(path, section, window.GetWindowRect());
    for (const CWindow& control : ControlsWithId(window))
        WriteRect(path, SectionOf(control.GetDlgCtrlID()), control.GetWindowRect());
    return true;
}

bool LoadLayout(const Path& path, const CWindow& window, std::string_view section)
{
    if (path.empty() || !window.HasWindow())
        return false;
    // The window comes before its controls, because their distance from the bottom is taken from
    // its new height.
    if (!section.empty())
        window.MoveWindow(ReadRect(path, section, window.GetWindowRect()));

    for (const CWindow& control : ControlsWithId(window)) {
        const int id = control.GetDlgCtrlID();
        if (id == IDC_EXPLORER1)
            continue;
        // A saved place comes first, then the table's, then the one the control has now.
        CRect rect = ReadRect(path, SectionOf(id), GetLayoutRect(id).value_or(control.GetWindowRect()));
        const unsigned flags = GetLayoutFlags(id);
        // In a window 600 high, a distance of 106 gives an edge at 494. A button saved at 465 to
        // 493 with kTopFromBottom then moves down by 29, to 494 to 522.
        const int edge = window.GetWindowRect().Height() - static_cast<int>(flags >> kDistanceShift);
        if (flags & kTopFromBottom)
            rect = rect.Moved(0, edge - rect.top);
        if (flags & kReachesBottom)
            rect.bottom = std::max<int>(edge, rect.top);
        control.MoveWindow(rect);
    }
    return true;
}
