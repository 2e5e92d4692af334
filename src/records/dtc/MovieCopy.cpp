#include "records/dtc/MovieCopy.h"

#include "foundation/cipher/FileCipher.h"
#include "foundation/paths/ProgramPaths.h"

TemporaryFile MovieCopy::Make(const Path& movie)
{
    if (!IsFile(movie))
        return {};
    Path name =
        SystemTempFolder().value_or(ProgramPath(L"temp\\")) + m_names[std::exchange(m_secondName, !m_secondName)];
    if (!CopyWholeFile(movie, name))
        return {}; // what is there under that name may be the copy that a pane is showing
    TemporaryFile copy(std::move(name));
    return DecipherFile(copy.GetPath()) ? std::move(copy) : TemporaryFile();
}
