/*
 * Maps vehicles to sections of a profile file and back. The list in the base section decides
 * whether a vehicle exists; a section without a listed VIN is not found. Lookups work on a text
 * read afresh for each call, while changes pass a callback to ChangeProfileFile and so run under
 * its lock. No state is kept between calls but the path.
 */
#include "records/vehicles/VehicleDatabase.h"

#include "foundation/paths/ProgramPaths.h"
#include "platform/Text.h"
#include "records/vehicles/ProfileFile.h"

#include <algorithm>
#include <climits>

namespace {

constexpr char kBase[] = "Base";
constexpr char kCount[] = "Num";
constexpr char kVinKey[] = "VIN";
// In the order of VehicleField, by which they are indexed. They are the keys in stored files, so a
// changed name would no longer find the data saved under the old one.
constexpr const char* kFieldKeys[VEHICLE_FIELD_COUNT] = {"Owner",    "ProductID",     "VehicleType", "OwnerAddress",
                                                         "OwnerTel", "InsuranceDate", "DiagnoseDate"};

bool IsListed(const ProfileText& file, std::string_view vin)
{
    const auto matches = [vin](const std::string& listed) { return EqualsNoCase(listed, vin); };
    // An empty VIN is never listed, even if the list has an empty entry.
    return !vin.empty() && std::ranges::any_of(file.Section(kBase).GetList(kVinKey, kCount), matches);
}

void SetFields(ProfileText& file, std::string_view vin, const VehicleData& data, unsigned mask)
{
    std::vector<ProfileText::Entry> entries;
    for (int field = 0; field < VEHICLE_FIELD_COUNT; ++field) {
        // The model is field 2, so its bit is 2 << 2 = 8, and a mask of 8 writes "VehicleType"
        // alone. Fields outside the mask are not handed to Set.
        if (mask & FieldBit(field))
            entries.push_back({kFieldKeys[field], data[field]});
    }
    file.Set(vin, entries);
}

bool Append(ProfileText& file, std::string_view vin, const VehicleData& data)
{
    const int count = file.Section(kBase).GetCount(kCount);
    // One more would overflow the int; returning false keeps the file from being written.
    if (count == INT_MAX)
        return false;
    // Entries count from zero, so the old count is the new index: with a count of 2, the VIN goes
    // to "VIN2" and "Num" becomes 3.
    file.Set(kBase, {{kCount, std::to_string(count + 1)}, {kVinKey + std::to_string(count), std::string(vin)}});
    SetFields(file, vin, data, kAllVehicleFields);
    file.Set(vin, {{"Ref", ""}});
    return true;
}

} // namespace

Path GetVehicleDatabasePath()
{
    return ProgramPath(L"Car\\User\\Vehicles.dat");
}

int CVehicleDatabase::GetVehicleNum() const
{
    return ReadProfileFile(m_strFile).Section(kBase).GetCount(kCount);
}

bool CVehicleDatabase::HasVehicleAt(int index) const
{
    // One read serves both tests, so the count and the entry belong to the same state of the file.
    const ProfileSection base = ReadProfileFile(m_strFile).Section(kBase);
    return index >= 0 && index < base.GetCount(kCount) && !base.GetString(kVinKey + std::to_string(index)).empty();
}

bool CVehicleDatabase::FindVehicle(std::string_view vin) const
{
    return IsListed(ReadProfileFile(m_strFile), vin);
}

std::optional<VehicleData> CVehicleDatabase::GetVehicle(std::string_view vin) const
{
    const ProfileText file = ReadProfileFile(m_strFile);
    if (!IsListed(file, vin))
        return std::nullopt;

    const ProfileSection section = file.Section(vin);
    VehicleData data;
    // Relies on keys and fields having the same order and number.
    std::ranges::transform(kFieldKeys, data.begin(), [&](const char* key) { return section.GetString(key); });
    return data;
}

bool CVehicleDatabase::AddVehicle(std::string_view vin, const VehicleData& data) const
{
    // Append does not look for duplicates: a VIN that is listed already would get a second entry.
    return IsValidVin(vin) && ChangeProfileFile(m_strFile, [&](ProfileText& file) { return Append(file, vin, data); });
}

bool CVehicleDatabase::UpdateVehicle(std::string_view vin, const VehicleData& data, unsigned mask) const
{
    const auto update = [&](ProfileText& file) {
        // Checked again on the text read under the lock, so a VIN that is not listed at that
        // moment gets no section, and false leaves the file unwritten.
        if (!IsListed(file, vin))
            return false;
        SetFields(file, vin, data, mask);
        return true;
    };
    return IsValidVin(vin) && ChangeProfileFile(m_strFile, update);
}

bool CVehicleDatabase::SetVehicle(std::string_view vin, const VehicleData& data) const
{
    return FindVehicle(vin) ? UpdateVehicle(vin, data, kAllVehicleFields) : AddVehicle(vin, data);
}
