#include "records/dtc/MovieCopy.h"

#include "foundation/cipher/FileCipher.h"
#include "foundation/paths/ProgramPaths.h"

bool MovieCopy::Show(const Path& movie, const std::function<void(const Path&)>& load)
{
    if (!IsFile(movie))
        return false;
    const Path copy = SystemTempFolder().value_or(ProgramPath(L"temp\\")) +
                      (std::exchange(m_secondName, !m_secondName) ? L"~_tem" : L"~_dtem");
    const bool made = CopyWholeFile(movie, copy) && DecipherFile(copy);
    if (made)
        load(copy);
    RemoveFile(copy);
    return made;
}
