// Removing diagnosis versions from the vehicle tree. A link is never followed.
#pragma once

#include "platform/File.h"

// Leaves each brand with its newest version.
void PruneOldVersions(const Path& motorFolder);
// Only a folder that holds a diagnosis program is a version; any other stays.
void KeepNewestVersion(const Path& brandFolder);

// Empties the folders of the six brands.
void ClearCarFolders(const Path& motorFolder);
void ClearOldFiles(const Path& folder); // the folder itself stays
