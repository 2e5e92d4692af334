// Makes a zip archive of deflated entries in memory. It takes any name, so that tests can make hostile ones.
#pragma once

#include "platform/Bytes.h"

#include <zlib.h>

#include <ctime>

class ZipWriter
{
public:
    void Add(const std::string& name, const std::string& content, const std::tm& time = {.tm_mday = 1, .tm_year = 80})
    {
        const std::string packed = Deflate(content);
        ByteWriter common;
        common.U16LE(kVersion).U16LE(0).U16LE(Z_DEFLATED);
        common.U16LE(time.tm_hour << 11 | time.tm_min << 5 | time.tm_sec / 2);
        common.U16LE((time.tm_year - 80) << 9 | (time.tm_mon + 1) << 5 | time.tm_mday);
        common.U32LE(crc32(0, AsBytes(content).data(), content.size())).U32LE(packed.size()).U32LE(content.size());
        common.U16LE(name.size()).U16LE(0);

        m_directory.U32LE(0x02014B50).U16LE(kVersion).Append(common.Data()).Zeros(10).U32LE(m_archive.Size());
        m_directory.Append(AsBytes(name));
        m_archive.U32LE(0x04034B50).Append(common.Data()).Append(AsBytes(name)).Append(AsBytes(packed));
        ++m_count;
    }

    std::string Finish()
    {
        const std::size_t offset = m_archive.Size();
        m_archive.Append(m_directory.Data()).U32LE(0x06054B50).Zeros(4).U16LE(m_count).U16LE(m_count);
        return std::string(AsText(m_archive.U32LE(m_directory.Size()).U32LE(offset).U16LE(0).Data()));
    }

private:
    // The zlib format is a raw deflate stream between two bytes of header and four of checksum.
    static std::string Deflate(const std::string& content)
    {
        uLongf size = compressBound(content.size());
        std::string packed(size, '\0');
        compress2(AsMutableBytes(packed).data(), &size, AsBytes(content).data(), content.size(), Z_BEST_SPEED);
        return packed.substr(2, size - 6);
    }

    static constexpr int kVersion = 20;

    ByteWriter m_archive, m_directory;
    int m_count = 0;
};
