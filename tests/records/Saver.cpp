// Saves vehicles and tests in the installation at its working folder, from where the last run was killed.
#include "foundation/paths/ProgramPaths.h"
#include "records/vehicles/VehicleDatabase.h"
#include "records/vehicles/VehicleRecordFile.h"
#include "tests/records/NumberedSave.h"

int main()
{
    SetProgramPaths(FullPath(L"Kavro.exe"));
    const CVehicleRecordFile tests(GetVehicleRecordPath(kSharedVin));
    for (int number = tests.GetRecordNum(); number < kSaveCount; ++number) {
        if (!CVehicleDatabase().SetVehicle(NumberedVin(number), NumberedVehicle(number)) ||
            !SaveTestRecord(kSharedVin, NumberedTest(number)))
            return 1;
    }
    return 0;
}
