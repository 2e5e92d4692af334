// The pictures behind skinned windows: a file in the config folder when there is one, else a built-in bitmap.
#pragma once

#include "platform/DeviceContext.h"
#include "platform/File.h"

#include <memory>
#include <span>

// "config\<name>_<language suffix>.bmp" when that exists, else "config\<name>.bmp", whether or not it does.
Path FindSkinFile(const Path& name);

using SkinPicture = std::shared_ptr<const CBitmap>;

// Null when there is neither. Cheap enough for every paint: a file is read again only when it has changed.
SkinPicture LoadSkinPicture(const Path& file, int builtInId = 0);

struct SkinSlice
{
    CRect target;
    CRect source;
};

// Stretches each part of the picture onto its target, in order.
void DrawSkinSlices(CDC& dc, const CBitmap& picture, std::span<const SkinSlice> slices);

// A dialog's picture whose title strip keeps its height, and its left end and the right border their width.
struct TitledPicture
{
    CSize fixedTitle;
    int stretchedTitle; // the rows of the picture that the rest of the strip is stretched from
    int bodyTop;        // and the row at which its body begins
};

std::vector<SkinSlice> SliceTitledPicture(CSize picture, CSize client, const TitledPicture& parts);
