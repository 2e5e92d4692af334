#include "tests/support/KavroDriver.h"

#include "platform/Process.h"
#include "platform/Profile.h"
#include "platform/Unicode.h"
#include "res/dialogs/CarType.h"
#include "res/dialogs/Graph.h"
#include "res/dialogs/InputBox.h"
#include "res/dialogs/Main.h"
#include "res/dialogs/TextWindow.h"
#include "tests/support/Hex.h"
#include "tests/support/PageRequests.h"
#include "tests/support/UpgradeServer.h"
#include "tests/support/Waiting.h"
#include "tools/vehicle/Scripting.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>

namespace {

// How long a request to the diagnosis program may take: it hands the packet to Kavro and waits for its answer, which
// a slow machine, such as a busy emulated PC, draws out as it does the tests' other waits.
UINT RequestPatienceMs()
{
    return static_cast<UINT>(Scaled(std::chrono::seconds(45)).count());
}

struct RunningProgram
{
    std::string name;
    KernelHandle process;
};

std::vector<RunningProgram> ProgramsIn(const Path& folder)
{
    const Path start = folder + L"\\";
    std::vector<RunningProgram> programs;
    const KernelHandle snapshot = OwnFileHandle(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{sizeof entry};
    for (bool more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
        KernelHandle process(OpenProcess(PROCESS_ALL_ACCESS, FALSE, entry.th32ProcessID));
        wchar_t file[MAX_PATH]{};
        DWORD size = MAX_PATH;
        QueryFullProcessImageNameW(process.Get(), 0, file, &size);
        if (EqualsNoCase(Path(file).substr(0, start.size()), start))
            programs.push_back({ToText(entry.szExeFile, CP_UTF8), std::move(process)});
    }
    return programs;
}

} // namespace

VehicleAnswer Answer(int replyType, std::string_view hex)
{
    return {replyType, Hex(hex)};
}

void PrintTo(const VehicleAnswer& answer, std::ostream* out)
{
    *out << "reply type " << answer.replyType << ':';
    for (const std::uint8_t byte : answer.payload)
        *out << Format(" %02X", byte);
}

KavroDriver::KavroDriver()
{
    installation.AddDemoData();
    UpgradeServer::Announce(installation / L"Config\\Config.ini"); // or a demo on this machine would offer its upgrade
    SetVehicleSetting("Transcript", 1);
    SetVehicleSetting("WorkPause", 300);
}

KavroDriver::~KavroDriver()
{
    for (const RunningProgram& program : ProgramsIn(installation.Folder())) {
        TerminateProcess(program.process.Get(), 1);
        WaitForSingleObject(program.process.Get(), RequestPatienceMs());
    }
}

void KavroDriver::SetVehicleSetting(std::string_view name, int value) const
{
    Profile(VersionFolder() + L"\\" + vehicle_script::kSettingsFile).SetInt("Vehicle", name, value);
}

void KavroDriver::Launch()
{
    m_process = StartProgram(installation / L"Kavro.exe");
    EXPECT_TRUE(m_process) << "Kavro.exe did not start";
}

// The start command is not waited for: on a busy machine it may be posted before there is a window for it.
void KavroDriver::ChooseVersion()
{
    const RemoteWindow version = StartScreen()[IDC_START_VERSION1];
    EXPECT_TRUE(Eventually([] { return !FindDiagnoseWindow(); })) << "the last diagnosis program still runs";
    version.Click();
    AwaitWindow("the diagnosis program", [] { return RemoteWindow(FindDiagnoseWindow()); });
}

void KavroDriver::StartScooter()
{
    Launch();
    ChooseVersion();
    EXPECT_TRUE(Eventually([this] { return Main()[IDC_MAIN_MENU1].IsUsable(); }))
        << "no menu came; shown are:" << DescribeShownWindows();
    TakeAnswers();
}

void KavroDriver::StartScripted()
{
    SetVehicleSetting("Scripted", 1);
    Launch();
    ChooseVersion();
}

void KavroDriver::Stop()
{
    Main()[IDC_BUTTON_EXIT].Click();
    const auto question = [] {
        const RemoteWindow box = FindDialog({IDC_TEXT_VSCROLL, IDC_TEXT_LABEL});
        const bool modal = !FindDialog({IDC_MAIN_MENU10}).IsWindowEnabled();
        return modal && box[IDC_TEXT_SECOND].IsUsable() ? box : RemoteWindow();
    };
    AwaitWindow("the stop question", question)[IDC_TEXT_FIRST].Click();
    StartScreen();
}

void KavroDriver::Exit()
{
    StartScreen()[IDCANCEL].Click();
    Eventually([this] { return Processes().empty(); });
    EXPECT_EQ(Processes(), std::vector<std::string>());

    DWORD code = 0;
    GetExitCodeProcess(m_process.Get(), &code);
    EXPECT_EQ(code, 0u);
}

RemoteWindow KavroDriver::StartScreen() const
{
    return AwaitWindow("the start screen", [] { return FindDialog({IDC_START_VERSION1, IDC_START_SETTING}); });
}

RemoteWindow KavroDriver::Main() const
{
    return AwaitWindow("the main window", [] { return FindDialog({IDC_MAIN_MENU10, IDC_MAIN_STREAM_LIST}); });
}

RemoteWindow KavroDriver::InputBox() const
{
    return AwaitWindow("the input box", [] { return FindDialog({IDC_INPUT_EDIT, IDC_INPUT_PROMPT}); });
}

RemoteWindow KavroDriver::TextBox(const std::string& text) const
{
    return AwaitWindow("a box with \"" + text + '"', [&] {
        for (const RemoteWindow& box : FindDialogs({IDC_TEXT_VSCROLL, IDC_TEXT_LABEL})) {
            if (box[IDC_TEXT_LABEL].Text().find(text) != std::string::npos)
                return box;
        }
        return RemoteWindow();
    });
}

// Until the window manager has taken a new window in, Wine may for a moment put it where the display does not: the
// graph window once stood at the top left corner, over the list of values, and took the click sent there, as sent
// input goes where Wine has the windows and the display's own clicks go where it shows them. So a click beside the
// graph waits, as a user's does, until the display shows its drawing area, which is black.
RemoteWindow KavroDriver::AwaitGraph() const
{
    const RemoteWindow graph = AwaitDialog({IDC_GRAPH_UP, IDC_GRAPH_EXIT});
    const auto shown = [&] {
        const std::vector<COLORREF> area = graph.Pixels({20, 20, 60, 30});
        return std::ranges::count(area, RGB(0, 0, 0)) == std::ssize(area);
    };
    if (graph.HasWindow()) {
        EXPECT_TRUE(Eventually(shown)) << "the display does not show the graph window";
    }
    return graph;
}

RemoteWindow KavroDriver::MenuButton(const std::string& text) const
{
    const RemoteWindow main = Main();
    return AwaitWindow("a button \"" + text + '"', [&] {
        for (const auto& [first, last] :
             {std::pair(IDC_MAIN_MENU1, IDC_MAIN_MENU10), {IDC_MAIN_ALL, IDC_MAIN_CLR}, {IDC_BUTTON_1, IDC_BUTTON_9}}) {
            for (int id = first; id <= last; ++id) {
                std::string caption = main[id].Text();
                std::ranges::replace(caption, '\n', ' ');
                if (caption == text && main[id].IsUsable())
                    return main[id];
            }
        }
        return RemoteWindow();
    });
}

LRESULT KavroDriver::Request(int type, Bytes payload) const
{
    return SendPacket(RequestPacket(type, payload));
}

LRESULT KavroDriver::SendPacket(Bytes packet, UINT message, WORD wParam) const
{
    COPYDATASTRUCT order{MAKEWPARAM(message, wParam), static_cast<DWORD>(packet.size()),
                         const_cast<std::uint8_t*>(packet.data())};
    DWORD_PTR result = 0;
    EXPECT_TRUE(SendMessageTimeoutW(FindDiagnoseWindow(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&order), SMTO_NORMAL,
                                    RequestPatienceMs(), &result))
        << "the request was not handled";
    return static_cast<LRESULT>(result);
}

std::vector<std::string> KavroDriver::Transcript() const
{
    const std::string text = ReadWholeFile(VersionFolder() + L"\\" + vehicle_script::kTranscriptFile).value_or("");
    return SplitLines(text.substr(0, text.rfind('\n') + 1)); // without a line that is still being written
}

std::vector<VehicleAnswer> KavroDriver::Answers() const
{
    constexpr std::string_view kEvent = "answer ";
    std::vector<VehicleAnswer> answers;
    for (const std::string& line : Transcript()) {
        if (line.starts_with(kEvent)) {
            const ByteVector bytes = Hex(line.substr(kEvent.size()));
            answers.push_back({bytes[0], Copy(Slice(bytes, 1))});
        }
    }
    return answers;
}

VehicleAnswer KavroDriver::NextAnswer()
{
    if (Eventually([this] { return Answers().size() > m_answersTaken; }))
        return Answers()[m_answersTaken++];
    ADD_FAILURE() << "no answer came";
    return {};
}

std::vector<VehicleAnswer> KavroDriver::TakeAnswers()
{
    const std::vector<VehicleAnswer> all = Answers();
    return {all.begin() + std::exchange(m_answersTaken, all.size()), all.end()};
}

std::vector<std::string> KavroDriver::Processes() const
{
    std::vector<std::string> names;
    for (const RunningProgram& program : ProgramsIn(installation.Folder()))
        names.push_back(program.name);
    std::ranges::sort(names);
    return names;
}
