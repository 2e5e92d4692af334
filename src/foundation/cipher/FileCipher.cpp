#include "foundation/cipher/FileCipher.h"

#include "foundation/cipher/Keys.h"
#include "foundation/ini/IniImage.h"
#include "foundation/Log.h"

void LoadKeys(const Path& profile)
{
    g_keys = {};
    for (const std::string& name : ReadKeys(IniImage(ReadWholeFile(profile).value_or("")), g_keys))
        LogWrite(LogLevel::Warn, __FILE__, __LINE__, "[Keys] %s is not valid and is ignored", name.c_str());
}

bool DecipherFile(const Path& path)
{
    auto content = ReadWholeFile(path);
    if (!content)
        return false;
    Rc4CryptChunks(AsMutableBytes(*content), g_keys.file);
    return WriteWholeFile(path, *content);
}
