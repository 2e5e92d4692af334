// The main window's tree of the folders under "car": families, brands and versions.
#pragma once

#include "platform/File.h"
#include "platform/ListControls.h"

// Both go to the tree's parent, and what they point to is valid during the call only.

// A double click on an item that has a diagnosis program. wParam: const Path*, its folder.
constexpr UINT WM_TREE_OPEN = WM_USER + 1000;
// wParam: const std::string*, the texts of the item and its ancestors, each followed by "\".
// lParam: const Path*, its folder, which is empty without a diagnosis program. After a refresh both are null.
constexpr UINT WM_TREE_SELECT = WM_USER + 1001;

class CVehicleTree : public CTreeCtrl
{
public:
    void Fill(const Path& programFolder);
    void Refresh();                                                        // in the current language
    Path GetSelectedFolder() const { return FolderOf(GetSelectedItem()); } // empty without a diagnosis program

protected:
    bool OnReflected(Command& command) override;

private:
    void ScanFolder(const Path& folder, int depth, HTREEITEM parent);
    int AddIcon(const Path& folder);
    Path FolderOf(HTREEITEM item) const;
    void OnDblClk();
    void OnSelChanged();

    CImageList m_images;
    Path m_root;
    std::vector<Path> m_folders; // an item's data is its index here
};
