// Installs a release that came as ready-made packages with a "list.ini". It blocks, so it runs on a worker and
// posts the outcome to its owner.
#pragma once

#include "platform/HResult.h"
#include "platform/Window.h"
#include "upgrade/download/ReleaseList.h"
#include "upgrade/packages/Package.h"

#include <stop_token>

class CSWUpdateProcess
{
public:
    // With "mayClearBrands" the brand folders are emptied first, unless the setting "ForbidClr" forbids it.
    CSWUpdateProcess(CWindow owner, UINT doneMessage, bool mayClearBrands, std::stop_token cancel = {});

    // Fails only for a release that is not newer. The packages and the list are deleted in any case.
    HResult InstallPackages(const Path& folder);
    static bool DeleteListedPackages(const Path& folder); // false without a list

private:
    enum class Pass
    {
        Verify,
        Install
    };

    bool Install(const Path& folder);
    bool RunPass(Pass pass, const Path& folder, const std::stop_token& cancel);
    bool TakeEntry(Pass pass, const ZipReader& archive, const ZipEntry& entry);

    CWindow m_owner;
    UINT m_doneMessage;
    bool m_mayClearBrands;
    std::stop_token m_cancel;
    ReleaseList m_release;
    bool m_needsRestart = false;
};
