// One file of a running record. Every operation opens the file, acts and closes it again.
#pragma once

#include "platform/File.h"
#include "records/running/RunRecordFormat.h"

class CRunRecordFile
{
public:
    static CRunRecordFile Log(const Path& folder) { return CRunRecordFile(folder + L"\\log"); }
    static CRunRecordFile Row(const Path& folder, int row);

    bool Exists() const { return IsFile(m_path); }

    bool CreateRecordFile(const RunRecordHeader& header) const; // and its folder
    bool WriteHeader(const RunRecordHeader& header) const;
    bool AppendData(Bytes data) const; // never creates the file

    // Nothing when the file does not open; an empty header when it has none. The texts are cut to what is shown.
    std::optional<RunRecordHeader> ReadLogHeader() const { return ReadHeader(31, 511); }
    std::optional<RunRecordHeader> ReadItemHeader() const { return ReadHeader(63, 31); }

    std::optional<std::vector<float>> ReadSamples(std::size_t skip, std::size_t most) const;
    std::optional<std::vector<std::string>> ReadTexts(std::size_t skip, std::size_t most) const;
    // In bytes: 0 for a file that is missing or has no header, and -1 for a text row's.
    std::int64_t GetDataLength() const;

private:
    explicit CRunRecordFile(Path path) : m_path(std::move(path)) {}

    std::optional<RunRecordHeader> ReadHeader(std::size_t longestText1, std::size_t longestText2) const;

    Path m_path;
};
