// Reads zip archives in memory: stored and deflated entries, neither encrypted nor in the 64-bit form.
#pragma once

#include "platform/Bytes.h"

#include <optional>

struct ZipEntry
{
    std::string name; // as stored; it may lead anywhere
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint16_t dosTime = 0; // of the last write, in local time
    std::uint16_t dosDate = 0;
    std::uint32_t crc = 0;
    std::uint32_t packedSize = 0;
    std::uint32_t size = 0;
    std::uint32_t headerOffset = 0;
    bool isFolder = false;
};

class ZipReader
{
public:
    // Nothing unless the whole directory is there. The bytes must outlive the reader.
    static std::optional<ZipReader> Open(Bytes archive);

    const std::vector<ZipEntry>& Entries() const { return m_entries; }
    // Nothing unless the content has exactly the declared size and CRC-32.
    std::optional<std::string> Extract(const ZipEntry& entry) const;

private:
    Bytes m_archive;
    std::vector<ZipEntry> m_entries;
};
