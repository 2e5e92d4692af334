#include "records/vehicles/VehicleData.h"

#include "foundation/paths/SafeName.h"
#include "platform/Text.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr char kSeparator[] = "||";

} // namespace

bool IsValidVin(std::string_view vin)
{
    // These two would stand for the list of vehicles and for its file.
    const bool isReserved = EqualsNoCase(vin, "Base") || EqualsNoCase(vin, "Vehicles");
    // "<VIN>.dat" would then have the form of a short file name, under which the system finds another vehicle's
    // tests, such as "LQTC12~1.DAT" for those of "LQTC125F0R0000042".
    constexpr std::size_t kShortNameLimit = 8;
    const bool isShortName =
        vin.size() <= kShortNameLimit && FindAnyOf(vin, "~") != npos && FindAnyOf(vin, ".") == npos;
    return IsSafeFileName(vin) && FindAnyOf(vin, "[]") == npos && TrimText(vin) == vin && !isReserved && !isShortName;
}

unsigned DifferingFields(const VehicleData& a, const VehicleData& b)
{
    unsigned mask = 0;
    for (int field = 0; field < VEHICLE_FIELD_COUNT; ++field) {
        if (!EqualsNoCase(a[field], b[field]))
            mask |= FieldBit(field);
    }
    return mask;
}

std::string JoinTestRow(const TestRow& row)
{
    return row[0] + kSeparator + row[1] + kSeparator + row[2];
}

TestRow SplitTestRow(std::string_view stored)
{
    TestRow row;
    const std::vector<std::string> parts = SplitText(stored, kSeparator);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i < row.size())
            row[i] = parts[i];
        else
            row.back() += kSeparator + parts[i];
    }
    return row;
}
