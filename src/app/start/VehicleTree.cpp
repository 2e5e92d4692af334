#include "app/start/VehicleTree.h"

#include "foundation/ini/IniFile.h"
#include "foundation/language/Language.h"
#include "foundation/library/VehicleFolders.h"
#include "foundation/paths/Paths.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "ui/controls/CtrlFont.h"

#include <algorithm>

namespace {

constexpr int kVersionDepth = 2;

} // namespace

void CVehicleTree::Fill(const Path& programFolder)
{
    const int iconSize = std::clamp(IniGetInt(kSettings, "ImageSize", 16, GetProfilePath()), 16, 48);
    m_images = CImageList({iconSize, iconSize}, ILC_COLOR24 | ILC_MASK);
    SetImageList(m_images);
    SetCtrlFont(*this, 18, 9, FW_HEAVY);
    m_root = AddBackslash(programFolder) + L"car";
    ScanFolder(m_root, 0, TVI_ROOT);
}

void CVehicleTree::Refresh()
{
    m_folders.clear();
    DeleteAllItems();
    ImageList_RemoveAll(m_images.Get());
    ScanFolder(m_root, 0, TVI_ROOT);
    GetParent().PostMessage(WM_TREE_SELECT);
}

void CVehicleTree::ScanFolder(const Path& folder, int depth, HTREEITEM parent)
{
    for (const Path& name : ListVehicleFolders(folder)) {
        const Path path = folder + L"\\" + name;
        const bool hasProgram = depth > 0 && HasVehicleExe(path);
        const auto displayName = depth < kVersionDepth ? GetFolderDisplayName(GetCurLanguage(), path) : "";
        if (depth < kVersionDepth ? !displayName : !hasProgram)
            continue;

        const int image = AddIcon(path);
        const HTREEITEM item =
            InsertItem(displayName->empty() ? ToText(name) : *displayName, parent, std::ssize(m_folders), image, image);
        m_folders.push_back(hasProgram ? path : Path());
        if (depth < kVersionDepth)
            ScanFolder(path, depth + 1, item);
    }
}

int CVehicleTree::AddIcon(const Path& folder)
{
    const Owned<HICON, DestroyIcon> icon(
        static_cast<HICON>(LoadImageW(nullptr, (folder + L"\\Icon.ico").c_str(), IMAGE_ICON, 16, 16, LR_LOADFROMFILE)));
    return icon ? m_images.Add(icon.Get()) : 0;
}

Path CVehicleTree::FolderOf(HTREEITEM item) const
{
    return item && GetItemData(item) < std::ssize(m_folders) ? m_folders[GetItemData(item)] : Path();
}

bool CVehicleTree::OnReflected(Command& command)
{
    if (command.code == NM_DBLCLK)
        OnDblClk();
    else if (command.code == TVN_SELCHANGEDW && !m_folders.empty()) // not while the items are being deleted
        OnSelChanged();
    return false;
}

void CVehicleTree::OnDblClk()
{
    if (const Path folder = GetSelectedFolder(); !folder.empty())
        GetParent().SendMessage(WM_TREE_OPEN, reinterpret_cast<WPARAM>(&folder));
}

void CVehicleTree::OnSelChanged()
{
    const HTREEITEM selected = GetSelectedItem();
    std::string displayPath;
    for (HTREEITEM item = selected; item; item = GetNextItem(item, TVGN_PARENT))
        displayPath.insert(0, GetItemText(item) + "\\");

    const Path folder = FolderOf(selected);
    GetParent().SendMessage(WM_TREE_SELECT, reinterpret_cast<WPARAM>(&displayPath), selected ? &folder : nullptr);
}
