// Finding a vehicle must grow no faster than the database, and an operation must go through its file only once.
#include "platform/Text.h"
#include "records/vehicles/VehicleDatabase.h"
#include "records/vehicles/VehicleRecordFile.h"
#include "tests/bench/Measure.h"
#include "tests/support/Installation.h"

namespace {

// These count the bytes asked for, not those moved, so a read with a buffer larger than the file
// counts in full.
double g_bytesRead = 0;
double g_bytesWritten = 0;

} // namespace

// The linker leads this program's ReadFile and WriteFile calls through here.
extern "C" {
// With the linker's wrap option a use of a symbol goes to its __wrap_ name, while __real_ reaches
// the original. The symbol here is the import pointer __imp_ReadFile, so these are variables that
// hold a function's address, not functions.
extern decltype(&ReadFile) __real___imp_ReadFile;
extern decltype(&WriteFile) __real___imp_WriteFile;

decltype(&ReadFile) __wrap___imp_ReadFile = [](HANDLE file, void* to, DWORD size, DWORD* done, OVERLAPPED* at) {
    g_bytesRead += size;
    return __real___imp_ReadFile(file, to, size, done, at);
};
decltype(&WriteFile) __wrap___imp_WriteFile = [](HANDLE file, const void* from, DWORD size, DWORD* done,
                                                 OVERLAPPED* at) {
    g_bytesWritten += size;
    return __real___imp_WriteFile(file, from, size, done, at);
};
}

namespace {

// Ten fixed characters and seven digits make the 17 of a VIN: 999 gives LQTC125F0R0000999.
std::string Vin(int index)
{
    return Format("LQTC125F0R%07d", index);
}

// Lists all numbers under [Base] first and puts the vehicles' own sections behind them, so the
// last vehicle stands at the very end.
void WriteDatabase(const Path& file, int count)
{
    std::string list = Format("[Base]\r\nNum=%d\r\n", count), sections;
    for (int i = 0; i < count; ++i) {
        list += Format("VIN%d=%s\r\n", i, Vin(i).c_str());
        sections += "[" + Vin(i) + "]\r\nOwner=Ada Brandt\r\nProductID=Quentara\r\nVehicleType=City 125\r\n" +
                    "OwnerAddress=12 Mill Lane\r\nOwnerTel=555 0100\r\nInsuranceDate=\r\nDiagnoseDate=\r\nRef=\r\n";
    }
    WriteWholeFile(file, list + sections);
}

// The last vehicle of the file, which has that many.
double LookupSeconds(const Path& file, int count)
{
    // Opens the database anew for each lookup, so reading the file is part of the time. The last
    // vehicle is the furthest for a scan from the front, and value() throws if it is not found, so
    // a failed lookup cannot pass for a fast one.
    return MedianSeconds(3, [&] { CVehicleDatabase(file).GetVehicle(Vin(count - 1)).value(); });
}

// Divides by the size the file has after the work, which for a write includes what was added. A
// count of 0 fails too, as it means the work never came through the counted calls.
bool ReportPasses(const char* what, double& counter, const Path& file, const std::function<void()>& work)
{
    counter = 0;
    work();
    const double passes = counter / static_cast<double>(File(file, File::Mode::Read).Size());
    return Report(what, passes, 1) && passes > 0;
}

} // namespace

int main()
{
    const TestInstallation installation;
    MakeFolders(installation / L"Car\\User");
    const Path database = GetVehicleDatabasePath();
    const TestRecord test{.dataStream = std::vector<TestRow>(100, {"Engine speed", "1700", "rpm"})};

    const Path large = installation / L"Car\\User\\Large.dat";
    WriteDatabase(large, 10000);
    WriteDatabase(database, 1000);
    // Ten times the vehicles may take ten times as long, with some room up to 15; quadratic growth
    // would come near 100.
    const double ratio = RatioInTurns(
        11, [&] { return LookupSeconds(large, 10000); }, [&] { return LookupSeconds(database, 1000); });
    bool met = Report("vehicle lookup: 10,000 vehicles against 1,000", ratio, 15);
    // Joined with &= and not &&, so that the later checks run after a miss as well.
    met &= ReportPasses("vehicle lookup: times the file is read", g_bytesRead, database,
                        [] { CVehicleDatabase().GetVehicle(Vin(999)); });
    met &= ReportPasses("adding a vehicle: times the file is written", g_bytesWritten, database,
                        [] { CVehicleDatabase().AddVehicle("NEW", {"Ada Brandt"}); });
    met &= ReportPasses("saving a test of 100 rows: times the file is written", g_bytesWritten,
                        GetVehicleRecordPath("NEW"), [&] { SaveTestRecord("NEW", test); });
    return !met;
}
