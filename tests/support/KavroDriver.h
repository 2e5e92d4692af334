// The real Kavro.exe, run from a scratch copy of the demo installation with the simulated box on COM1.
// Only one can run on a desktop at a time. Every step waits for what it needs, and fails the test without it.
//
//     KavroDriver kavro;
//     kavro.StartScooter();
//     kavro.ChooseMenu("Trouble codes");
//     EXPECT_TRUE(Eventually([&] { return kavro.Main()[IDC_MAIN_DTC_LIST].RowCount() == 4; }));
#pragma once

#include "foundation/link/ShareMem.h"
#include "tests/support/RemoteWindow.h"
#include "tests/support/SimulatedBox.h"

#include <iosfwd>

// What the diagnosis program found in the block.
struct VehicleAnswer
{
    int replyType = -1;
    ByteVector payload;

    bool operator==(const VehicleAnswer&) const = default;
};

VehicleAnswer Answer(int replyType, std::string_view hex); // the payload as Hex takes it
void PrintTo(const VehicleAnswer& answer, std::ostream* out);

class KavroDriver
{
public:
    KavroDriver();
    ~KavroDriver(); // ends whatever still runs from the installation

    // Open to changes until the program is started.
    TestInstallation installation;
    SimulatedBox box;
    void SetVehicleSetting(std::string_view name, int value) const; // see tools/vehicle/Scripting.h
    Path VersionFolder() const { return installation / L"Car\\Motor\\QUENTARA\\V1.0"; }

    void Launch();
    void ChooseVersion(); // on the start screen; returns when the diagnosis program is there
    void StartScooter();  // both, and up to the scooter's main menu
    void StartScripted(); // with a diagnosis program that sends only what Request gives it
    void Stop();          // the close button and its question; returns at the start screen
    void Exit();          // from the start screen; expects a clean end with no process left

    RemoteWindow StartScreen() const;
    RemoteWindow Main() const;
    RemoteWindow InputBox() const;
    RemoteWindow TextBox(const std::string& text) const;    // the text window that shows this, among other words
    RemoteWindow MenuButton(const std::string& text) const; // a usable one; a line break counts as a blank
    RemoteWindow AwaitGraph() const;                        // the graph window, once the display shows it
    void ChooseMenu(const std::string& text) const { MenuButton(text).Click(); }

    // The diagnosis program sends these. Each returns when the front end has handled it, with the message's result.
    LRESULT Request(int type, Bytes payload = {}) const;
    LRESULT SendPacket(Bytes packet, UINT message = WM_DIAG_REQUEST, WORD wParam = 0) const;

    VehicleAnswer NextAnswer();               // waits for the oldest that has not been taken
    std::vector<VehicleAnswer> TakeAnswers(); // all that are there now
    std::vector<std::string> Transcript() const;

    std::vector<std::string> Processes() const;        // the file names of what runs from the installation
    HANDLE Process() const { return m_process.Get(); } // the one that Launch started

private:
    std::vector<VehicleAnswer> Answers() const;

    KernelHandle m_process;
    std::size_t m_answersTaken = 0;
};
