// "DAT.LIB", the archive that may bundle the text libraries of a folder.
#pragma once

#include "foundation/library/ArchiveFormat.h"
#include "platform/File.h"
#include "platform/HResult.h"

class CDatLib
{
public:
    // For writing, a missing or empty file becomes an empty archive.
    HResult Open(const Path& path, bool writable = false);
    void Close() { *this = {}; }

    HResult FindRecord(std::string_view name, DatLibEntry& entry) const;
    HResult ReadEntries(std::size_t first, std::size_t count, std::vector<DatLibEntry>& entries) const;

    HResult InsertDatFile(const Path& file);
    // Copies a member out as it is stored. An empty output path becomes its name in the temporary folder.
    HResult UnpackDatFile(Path& output, std::string_view name) const;

private:
    File m_file;
    bool m_writable = false;
    DatLibHeader m_header;
    std::string m_directory; // the header and the entries, as stored
};

// The "DAT.LIB" of the folder that a file is in.
Path ArchiveBeside(const Path& file);

// Finds the member that bears a file's name; an empty archive path stands for the one beside the file.
HResult FindDatFile(const Path& archive, const Path& file, DatLibEntry& entry);
