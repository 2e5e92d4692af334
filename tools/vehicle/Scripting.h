// How a test takes hold of the sample diagnosis program: through the file "Vehicle.ini" beside it.
//
//     [Vehicle]
//     Scripted=1       no scooter; the program only passes on what it is ordered to
//     Transcript=1     it appends what the front end sends to "Vehicle.log"
//     FramePause=100   milliseconds between frames of live values
//     WorkPause=800    milliseconds that the control unit takes over a job
#pragma once

namespace vehicle_script {

constexpr wchar_t kSettingsFile[] = L"Vehicle.ini";
constexpr wchar_t kWindowClass[] = L"CDiagnoseClass";

// One line for each event, with bytes in hexadecimal: "answer <reply type> <payload>", "box <44 bytes>",
// "start" and "close".
constexpr wchar_t kTranscriptFile[] = L"Vehicle.log";

// An order is a WM_COPYDATA. Its bytes go into the shared block as they are; then the message in the low word of
// dwData is sent to the front end, with the high word as its wParam. The order's result is that message's.

} // namespace vehicle_script
