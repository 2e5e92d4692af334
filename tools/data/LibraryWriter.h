// Writes text libraries and archives, under the keys of g_keys.
#pragma once

#include "tools/data/TextSource.h"

enum class LibraryFormat
{
    Plain,
    Wcx2,
    Wcx5
};

// An enciphered library can be read only as a member of an archive, whose entry says that it is.
ByteVector WriteTextLibrary(const std::vector<SourceText>& texts, LibraryFormat format, bool enciphered);

struct ArchiveMember
{
    std::string name;
    ByteVector content;
    bool enciphered = false;
};

ByteVector WriteArchive(const std::vector<ArchiveMember>& members);
