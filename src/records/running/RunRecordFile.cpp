/*
 * Connects the files of a record to the encoding and parsing of their bytes. Reading a header
 * loads only the start of a file, while samples, texts and the data length need the whole of it.
 * CreateRecordFile makes the folder, so it has to come before WriteHeader on the other files, and
 * AppendData comes last.
 */
#include "records/running/RunRecordFile.h"

#include "foundation/paths/Paths.h"
#include "platform/Text.h"
#include "records/running/AppendToFile.h"

namespace {

constexpr std::size_t kLongestHeader = 4096;

// What "use" makes of the file's content, or an empty result when it has no header.
template <class Use>
auto WithContent(const Path& path, Use use)
{
    const auto file = ReadWholeFile(path);
    // The content refers to the bytes in "file", so "use" must return values of its own.
    const auto content = file ? ParseRunRecord(AsBytes(*file)) : std::nullopt;
    // The empty result follows the type "use" returns: no value for samples and texts, 0 for the
    // length.
    return content ? use(*content) : decltype(use(*content)){};
}

} // namespace

CRunRecordFile CRunRecordFile::Row(const Path& folder, int row)
{
    return CRunRecordFile(folder + L"\\ds_" + std::to_wstring(row));
}

bool CRunRecordFile::CreateRecordFile(const RunRecordHeader& header) const
{
    return MakeFolders(GetFolderPart(m_path)) && WriteHeader(header);
}

bool CRunRecordFile::WriteHeader(const RunRecordHeader& header) const
{
    return WriteWholeFile(m_path, EncodeRecordHeader(header));
}

bool CRunRecordFile::AppendData(Bytes data) const
{
    return AppendToFile(m_path, data);
}

std::optional<RunRecordHeader> CRunRecordFile::ReadHeader(std::size_t longestText1, std::size_t longestText2) const
{
    const File file(m_path, File::Mode::Read);
    if (!file)
        return std::nullopt;
    // A failed read becomes an empty text, which parses to no header and so gives an empty one.
    const std::string start = file.ReadAt(0, kLongestHeader).value_or("");
    RunRecordHeader header = ParseRunRecord(AsBytes(start)).value_or(RunRecordContent{}).header;
    header.text1 = CutText(header.text1, longestText1);
    header.text2 = CutText(header.text2, longestText2);
    return header;
}

std::optional<std::vector<float>> CRunRecordFile::ReadSamples(std::size_t skip, std::size_t most) const
{
    return WithContent(m_path, [&](const RunRecordContent& content) { return ParseSamples(content.data, skip, most); });
}

std::optional<std::vector<std::string>> CRunRecordFile::ReadTexts(std::size_t skip, std::size_t most) const
{
    return WithContent(m_path, [&](const RunRecordContent& content) { return ParseTexts(content.data, skip, most); });
}

std::int64_t CRunRecordFile::GetDataLength() const
{
    return WithContent(m_path, [](const RunRecordContent& content) -> std::int64_t {
        // Five samples give 20, as each float takes four bytes.
        return content.header.a ? std::ssize(content.data) : -1;
    });
}
