#include "ui/dialogs/SkinPicture.h"

#include "foundation/language/Language.h"
#include "foundation/language/LanguageFiles.h"
#include "foundation/paths/ProgramPaths.h"
#include "ui/controls/PaletteBitmap.h"

#include <map>
#include <mutex>

namespace {

struct LoadedFile
{
    std::uint64_t size = 0;
    std::uint64_t writeTime = 0;
    SkinPicture picture; // null for a damaged file, which is not tried again either
};

// Dialogs on several threads share the pictures, and a bitmap can be in only one device context at a time.
std::mutex g_pictureLock;
std::map<Path, LoadedFile> g_files;
std::map<int, SkinPicture> g_builtIns;

SkinPicture FromFile(const Path& file)
{
    const std::vector<FolderEntry> found = FindFiles(file);
    if (found.size() != 1)
        return nullptr;

    LoadedFile& loaded = g_files[file];
    if (loaded.size != found[0].size || loaded.writeTime != found[0].writeTime) {
        const auto picture = std::make_shared<CPaletteBitmap>();
        loaded = {found[0].size, found[0].writeTime, picture->LoadBmpFile(file) ? picture : nullptr};
    }
    return loaded.picture;
}

SkinPicture BuiltIn(int id)
{
    SkinPicture& picture = g_builtIns[id];
    if (!picture)
        picture = std::make_shared<CBitmap>(CBitmap::FromResource(id));
    return *picture ? picture : nullptr;
}

} // namespace

Path FindSkinFile(const Path& name)
{
    const Path translated = ComposeLangPath(GetConfigFolder(), name, L".bmp", GetCurLanguage());
    return IsFile(translated) ? translated : GetConfigFolder() + name + L".bmp";
}

SkinPicture LoadSkinPicture(const Path& file, int builtInId)
{
    const std::lock_guard lock(g_pictureLock);
    const SkinPicture picture = file.empty() ? nullptr : FromFile(file);
    return picture || builtInId == 0 ? picture : BuiltIn(builtInId);
}

void DrawSkinSlices(CDC& dc, const CBitmap& picture, std::span<const SkinSlice> slices)
{
    const std::lock_guard lock(g_pictureLock);
    const CMemoryDC source(dc.Handle(), picture.Get());
    const int mode = dc.SetStretchBltMode(COLORONCOLOR); // the default darkens a picture that is shrunk
    for (const SkinSlice& slice : slices) {
        if (!slice.target.IsEmpty() && !slice.source.IsEmpty())
            dc.StretchBlt(slice.target, source, slice.source);
    }
    dc.SetStretchBltMode(mode);
}

std::vector<SkinSlice> SliceTitledPicture(CSize picture, CSize client, const TitledPicture& parts)
{
    constexpr int kBorder = 2;
    const CRect fixed({}, parts.fixedTitle);
    return {
        {fixed, fixed},
        {{fixed.right, 0, client.cx, fixed.bottom}, {fixed.right, 0, picture.cx, parts.stretchedTitle}},
        {{0, fixed.bottom, client.cx, client.cy}, {0, parts.bodyTop, picture.cx, picture.cy}},
        {{client.cx - kBorder, 0, client.cx, client.cy}, {picture.cx - kBorder, 0, picture.cx, picture.cy}},
    };
}
