/*
 * Tests the files that hold vehicles and their tests, down to the bytes. All vehicles share one
 * database file with a section for each, while the tests of each VIN go into a file of its own.
 * Some tests read the files back through Profile or prepare them by hand. Others lock them, use
 * VINs that must be refused, or kill a saving process, and then check that what was saved before
 * is still whole.
 */
#include "platform/Process.h"
#include "platform/Profile.h"
#include "platform/Unicode.h"
#include "records/vehicles/VehicleDatabase.h"
#include "records/vehicles/VehicleRecordFile.h"
#include "tests/records/NumberedSave.h"
#include "tests/support/Installation.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Holds a semicolon, quotation marks and an empty field, which have to survive being written as
// lines of a profile.
const VehicleData kAda{"Ada", "Quentara", "City 125", "12 Mill Lane; back door", "555", "\"May\"", ""};
const TestRecord kTest{{"KAVRO", "V22.0", "", "SN", "A->B", "2026.1.2 3:4:5"},
                       {{"P0562", "Low", "Current"}, {"", "Second"}},
                       {{"Speed", "1700", "rpm"}}};

class VehicleFiles : public testing::Test
{
protected:
    VehicleFiles() { MakeFolders(installation / L"Car\\User"); }

    TestInstallation installation;
    CVehicleDatabase database;
};

TEST_F(VehicleFiles, AreWhatTheSystemsProfileCallsWouldWriteAndRead)
{
    ASSERT_TRUE(database.AddVehicle("AB1", kAda));
    ASSERT_TRUE(database.AddVehicle("CD2", {"Bo"}));
    ASSERT_TRUE(SaveTestRecord("AB1", kTest));
    ASSERT_TRUE(SaveTestRecord("AB1", {}));

    // A value in quotation marks is written with a second pair, because reading a profile strips
    // one pair, as the check of InsuranceDate below shows.
    EXPECT_TRUE(
        installation.Read(L"Car\\User\\Vehicles.dat")
            .starts_with("[Base]\r\nNum=2\r\nVIN0=AB1\r\nVIN1=CD2\r\n[AB1]\r\nOwner=Ada\r\nProductID=Quentara\r\n"
                         "VehicleType=City 125\r\nOwnerAddress=12 Mill Lane; back door\r\nOwnerTel=555\r\n"
                         "InsuranceDate=\"\"May\"\"\r\nDiagnoseDate=\r\nRef=\r\n[CD2]\r\n"));
    // The fields of a row are joined by ||, with missing ones left empty. A test without rows gets
    // neither DTCNum nor DSNum.
    EXPECT_EQ(installation.Read(L"Car\\User\\AB1.dat"),
              "[base]\r\nnum=2\r\nR0=\r\nR1=\r\n[REC0]\r\nTestDev=KAVRO\r\nDevVer=V22.0\r\nDiagVer=\r\nDevSerial=SN\r\n"
              "Component=A->B\r\nTestDate=2026.1.2 3:4:5\r\nDTCNum=2\r\nDTC0=P0562||Low||Current\r\nDTC1=||Second||\r\n"
              "DSNum=1\r\nDS0=Speed||1700||rpm\r\n"
              "[REC1]\r\nTestDev=\r\nDevVer=\r\nDiagVer=\r\nDevSerial=\r\nComponent=\r\nTestDate=\r\n");

    const Profile system(GetVehicleDatabasePath());
    EXPECT_EQ(system.GetString("ab1", "InsuranceDate"), "\"May\"");
    // Num becomes 5, but VIN2 and VIN4 do not exist. The search has to pass over the gap to reach
    // EF3, and an empty VIN must not match it.
    system.SetString("Base", "VIN3", "EF3");
    system.SetString("EF3", "Owner", "  " + std::string(300, 'x'));
    system.SetInt("Base", "Num", 5);
    // The leading blanks are dropped and the 300 letters cut to 259.
    EXPECT_EQ(database.GetVehicle("ef3"), VehicleData{std::string(259, 'x')});
    EXPECT_EQ(database.GetVehicle("ab1"), kAda);
    EXPECT_TRUE(database.HasVehicleAt(3));
    EXPECT_FALSE(database.HasVehicleAt(2));
    EXPECT_FALSE(database.FindVehicle(""));
}

TEST_F(VehicleFiles, AnUpdateTouchesOnlyTheChosenFields)
{
    // Nothing is on file yet, and an update does not add a vehicle.
    EXPECT_FALSE(database.UpdateVehicle("AB1", kAda, kAllVehicleFields));
    ASSERT_TRUE(database.SetVehicle("AB1", {"a", "b", "c"}));
    // With 0x04 only the second field changes. Its line break becomes two blanks, as otherwise
    // OwnerTel=1 would stand as a line of its own.
    ASSERT_TRUE(database.UpdateVehicle("ab1", {"x", "y\r\nOwnerTel=1", "z"}, 0x04));
    EXPECT_EQ(database.GetVehicle("AB1"), (VehicleData{"a", "y  OwnerTel=1", "c"}));
    // Setting a vehicle that is already on file replaces it, so the number stays 1.
    ASSERT_TRUE(database.SetVehicle("AB1", kAda));
    EXPECT_EQ(database.GetVehicle("AB1"), kAda);
    EXPECT_EQ(database.GetVehicleNum(), 1);
}

TEST_F(VehicleFiles, ANewTestInheritsNothingFromHalfAnOldOne)
{
    // A test that was never completed: num is still 0, though REC0 holds a row. The new test takes
    // REC0 again, and the stale row must not turn up among its values.
    const CVehicleRecordFile file(
        installation.Write(L"Car\\User\\AB1.dat", "[base]\nnum=0\n[REC0]\nDSNum=1\nDS0=stale\n"));
    EXPECT_EQ(file.GetLastRecordSection(), "");
    EXPECT_EQ(file.AddTestRecord({kTest.header, {kTest.troubleCodes[0]}}), "REC0");
    // Rows added one at a time have to give the same record as a test saved whole.
    EXPECT_TRUE(file.AddRecordDtc("REC0", kTest.troubleCodes[1]));
    EXPECT_TRUE(file.AddRecordDs("REC0", kTest.dataStream[0]));
    EXPECT_EQ(file.GetLastTestRecord(), kTest);
}

TEST_F(VehicleFiles, AFailureLeavesTheFileAsItWas)
{
    ASSERT_TRUE(database.AddVehicle("AB1", kAda));
    const Path path = GetVehicleDatabasePath();
    const auto before = ReadWholeFile(path);

    // Base is a section of the database and Vehicles its file name, and the last one would lead
    // out of the folder.
    for (const char* vin : {"", "Base", "Vehicles", "..\\x"}) {
        EXPECT_FALSE(database.AddVehicle(vin, kAda));
        EXPECT_FALSE(SaveTestRecord(vin, kTest));
    }
    for (const DWORD allowed : {FILE_SHARE_DELETE | FILE_SHARE_WRITE, FILE_SHARE_READ}) { // unreadable, irreplaceable
        const KernelHandle lock =
            OwnFileHandle(CreateFileW(path.c_str(), GENERIC_READ, allowed, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(database.AddVehicle("CD2", kAda));
        EXPECT_FALSE(database.UpdateVehicle("AB1", {}, kAllVehicleFields));
    }
    EXPECT_EQ(ReadWholeFile(path), before);
    // Neither a temporary file nor a file of tests is left beside the database.
    EXPECT_EQ(FindFiles(installation / L"Car\\User\\*").size(), 1u);
}

// The system also opens a file by its short name, which a VIN of eight characters could spell.
TEST_F(VehicleFiles, AVinCannotReachAnotherVehiclesTestsByTheirShortName)
{
    // Too long for a short name, so the one the system gives the file is spelled differently.
    const std::string longVin = "LQTC125F0R0000042";
    ASSERT_TRUE(database.AddVehicle(longVin, kAda));
    ASSERT_TRUE(SaveTestRecord(longVin, kTest));
    const Path path = GetVehicleRecordPath(longVin);
    const auto tests = ReadWholeFile(path);

    wchar_t alias[MAX_PATH]{};
    ASSERT_NE(GetShortPathNameW(path.c_str(), alias, MAX_PATH), 0u);
    const Path name = Path(alias).substr(Path(alias).rfind(L'\\') + 1);
    // The part before the dot is the VIN whose own file would have this name.
    const std::string vin = ToText(name.substr(0, name.find(L'.')));
    ASSERT_NE(vin, longVin);
    // Makes sure that the short name does reach the same file, or refusing it would prove nothing.
    ASSERT_EQ(ReadWholeFile(Path(alias)), tests);
    EXPECT_FALSE(IsValidVin(vin)) << vin;
    EXPECT_FALSE(SaveTestRecord(vin, {}));
    EXPECT_EQ(ReadWholeFile(path), tests);
}

TEST_F(VehicleFiles, SurviveTheProgramBeingKilledAtAnyMoment)
{
    const CVehicleRecordFile tests(GetVehicleRecordPath(kSharedVin));
    const Path folder = FullPath(L".");
    // The saver looks for its installation in the working folder, which a started program inherits
    // from this one.
    SetCurrentDirectoryW(installation.Folder().c_str());
    // Asked of the folder, since an open file would be in the saver's way.
    const auto size = [] {
        const std::vector<FolderEntry> found = FindFiles(GetVehicleRecordPath(kSharedVin));
        return found.empty() ? 0 : found[0].size;
    };
    // Not seeded, so each run draws the same numbers, although the kills still fall at different
    // moments.
    std::minstd_rand random;
    int kills = 0;

    for (int saved = 0; saved < kSaveCount && !HasFailure(); ++kills) {
        const std::uint64_t goal = size() + 1 + random() % 10000; // up to some twenty saves on
        const KernelHandle saver = StartProgram(BuildPath(L"tests\\records\\saver.exe"));
        // Looks about once a millisecond. A saver that has done all its saves ends the wait as
        // well.
        while (size() < goal && WaitForSingleObject(saver.Get(), 1) == WAIT_TIMEOUT) {
        }
        // Up to 39 ms more let the kill fall at any stage of a save, not just after the file has
        // grown.
        Sleep(random() % 40);
        TerminateProcess(saver.Get(), 2);
        // TerminateProcess does not wait for the process to be gone, and files it still had open
        // could disturb the reads below.
        WaitForSingleObject(saver.Get(), INFINITE);

        const int now = tests.GetRecordNum();
        // The exchange stores the new count and returns the old one, so each round must have added
        // at least one test.
        EXPECT_GT(now, std::exchange(saved, now));
        EXPECT_EQ(tests.GetLastTestRecord(), NumberedTest(saved - 1));
        const int vehicles = database.GetVehicleNum();
        // The saver writes the vehicle before the test. A kill between the two leaves one vehicle
        // more, for example 8 vehicles with 7 tests.
        EXPECT_TRUE(vehicles == saved || vehicles == saved + 1);
        EXPECT_EQ(database.GetVehicle(NumberedVin(vehicles - 1)), NumberedVehicle(vehicles - 1));
    }
    SetCurrentDirectoryW(folder.c_str());

    // With a single round, no save would have had to carry on after a kill.
    EXPECT_GT(kills, 1);
    for (int number = 0; number < kSaveCount && !HasFailure(); ++number) {
        // The rounds checked only the newest entries, so this makes sure that no later save or
        // kill damaged an earlier one.
        EXPECT_EQ(database.GetVehicle(NumberedVin(number)), NumberedVehicle(number));
        EXPECT_EQ(tests.GetTestRecord(CVehicleRecordFile::GetRecordSection(number)), NumberedTest(number));
    }
}

} // namespace
