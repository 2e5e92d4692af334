#include "records/vehicles/VehicleRecordFile.h"

#include "foundation/paths/ProgramPaths.h"
#include "platform/Unicode.h"
#include "records/vehicles/ProfileFile.h"

#include <climits>

namespace {

constexpr char kBase[] = "base";
constexpr char kCount[] = "num";
constexpr const char* kHeaderKeys[TEST_FIELD_COUNT] = {"TestDev",   "DevVer",    "DiagVer",
                                                       "DevSerial", "Component", "TestDate"};

struct RowKeys
{
    const char* prefix;
    const char* count;
};

constexpr RowKeys kTroubleCodes{"DTC", "DTCNum"};
constexpr RowKeys kDataStream{"DS", "DSNum"};

std::string LastSection(const ProfileText& file)
{
    const int count = file.Section(kBase).GetCount(kCount);
    return count > 0 ? CVehicleRecordFile::GetRecordSection(count - 1) : "";
}

std::vector<TestRow> ReadRows(const ProfileSection& section, RowKeys keys)
{
    std::vector<TestRow> rows;
    for (const std::string& stored : section.GetList(keys.prefix, keys.count)) {
        if (!stored.empty())
            rows.push_back(SplitTestRow(stored));
    }
    return rows;
}

TestRecord ReadTest(const ProfileSection& section)
{
    TestRecord test{.troubleCodes = ReadRows(section, kTroubleCodes), .dataStream = ReadRows(section, kDataStream)};
    for (int field = 0; field < TEST_FIELD_COUNT; ++field)
        test.header[field] = section.GetString(kHeaderKeys[field]);
    return test;
}

void AppendRows(ProfileText& file, std::string_view section, RowKeys keys, const std::vector<TestRow>& rows)
{
    if (rows.empty())
        return;
    std::size_t count = file.Section(section).GetCount(keys.count);
    std::vector<ProfileText::Entry> entries{{keys.count, std::to_string(count + rows.size())}};
    for (const TestRow& row : rows)
        entries.push_back({keys.prefix + std::to_string(count++), JoinTestRow(row)});
    file.Set(section, entries);
}

bool AddRow(const Path& path, std::string_view section, RowKeys keys, const TestRow& row)
{
    return ChangeProfileFile(path, [&](ProfileText& file) {
        AppendRows(file, section, keys, {row});
        return true;
    });
}

} // namespace

Path GetVehicleRecordPath(std::string_view vin)
{
    return IsValidVin(vin) ? ProgramPath(L"Car\\User\\" + ToWide(vin) + L".dat") : Path();
}

std::string CVehicleRecordFile::GetRecordSection(int index)
{
    return "REC" + std::to_string(index);
}

int CVehicleRecordFile::GetRecordNum() const
{
    return ReadProfileFile(m_strFile).Section(kBase).GetCount(kCount);
}

std::string CVehicleRecordFile::GetLastRecordSection() const
{
    return LastSection(ReadProfileFile(m_strFile));
}

TestRecord CVehicleRecordFile::GetTestRecord(std::string_view section) const
{
    return ReadTest(ReadProfileFile(m_strFile).Section(section));
}

TestRecord CVehicleRecordFile::GetLastTestRecord() const
{
    const ProfileText file = ReadProfileFile(m_strFile);
    return ReadTest(file.Section(LastSection(file)));
}

std::optional<std::string> CVehicleRecordFile::AddTestRecord(const TestRecord& test) const
{
    std::string section;
    const bool added = ChangeProfileFile(m_strFile, [&](ProfileText& file) {
        const int count = file.Section(kBase).GetCount(kCount);
        if (count == INT_MAX)
            return false;
        section = GetRecordSection(count);
        file.Set(kBase, {{kCount, std::to_string(count + 1)}, {"R" + std::to_string(count), ""}});

        file.Clear(section); // half a test, never counted, may lie there
        std::vector<ProfileText::Entry> header;
        for (int field = 0; field < TEST_FIELD_COUNT; ++field)
            header.push_back({kHeaderKeys[field], test.header[field]});
        file.Set(section, header);
        AppendRows(file, section, kTroubleCodes, test.troubleCodes);
        AppendRows(file, section, kDataStream, test.dataStream);
        return true;
    });
    return added ? std::optional(section) : std::nullopt;
}

bool CVehicleRecordFile::AddRecordDtc(std::string_view section, const TestRow& row) const
{
    return AddRow(m_strFile, section, kTroubleCodes, row);
}

bool CVehicleRecordFile::AddRecordDs(std::string_view section, const TestRow& row) const
{
    return AddRow(m_strFile, section, kDataStream, row);
}

bool SaveTestRecord(std::string_view vin, const TestRecord& test)
{
    return IsValidVin(vin) && CVehicleRecordFile(GetVehicleRecordPath(vin)).AddTestRecord(test);
}
