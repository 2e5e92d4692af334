// kavro-box: a simulated vehicle-interface box on a pseudo-terminal.
#include "tools/box/BoxModel.h"
#include "tools/box/Terminal.h"

#include <csignal>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kUsage = R"(usage: kavro-box PORT [--folder FOLDER] [name=value ...]

PORT is a name in $KAVRO_PORTS, such as COM1, or the full path of the link to make. The box runs until it
gets a signal, or until the link's folder or FOLDER disappears.

  identity=TEXT         17 characters
  baud=N                paces the line (19200; 0 for no pacing)
  gap=MS                pauses in the middle of every reply
  silent=1              answers nothing
  ignore-make=1         answers no make selection
  ignore-command=CODE   does not answer this command
  already-selected=N    refuses the next N make selections
  fault=CODE            reports a hardware fault
  fail-page=N           never takes the Nth page
  unplug-at=N           the port vanishes on the Nth frame

In FOLDER the box keeps the files "state" (there while it runs), "frames", "area-N.bin" and "program.bin".
It takes further settings, one a line, from a file "settings", which it then deletes; "stop" ends it.
)";

// The longest pause inside one frame, with room for a busy machine.
constexpr auto kIdleTime = 400ms;

volatile std::sig_atomic_t g_signalled = 0;

// The files through which a test sets and sees the box. Without a folder it does nothing.
class ControlFolder
{
public:
    explicit ControlFolder(fs::path folder) : m_folder(std::move(folder)) {}
    ~ControlFolder() { Remove("state"); }

    bool SaysStop() const { return !m_folder.empty() && (!Has(".") || Has("stop")); }

    void TakeSettings(BoxModel& box) const
    {
        if (!Has("settings"))
            return;
        std::ifstream file(m_folder / "settings");
        for (std::string line; std::getline(file, line);) {
            if (!box.Set(line))
                std::cerr << "kavro-box: unknown setting " << line << '\n';
        }
        Remove("settings");
    }

    void Publish(const BoxModel::State& state) const
    {
        if (m_folder.empty())
            return;
        std::ostringstream frames;
        frames << std::hex << std::uppercase << std::setfill('0');
        for (const BoxModel::Data& frame : state.frames) {
            for (const std::uint8_t& byte : frame)
                frames << std::setw(2) << int{byte} << (&byte == &frame.back() ? '\n' : ' ');
        }
        Write("frames", frames.str());
        for (const auto& [area, content] : state.flashed)
            Write("area-" + std::to_string(area) + ".bin", {content.begin(), content.end()});
        Write("program.bin", {state.program.begin(), state.program.end()});

        std::ostringstream numbers;
        numbers << "make=" << state.make << "\narea=" << state.area << "\nresets=" << state.resets
                << "\nrefused=" << state.refused << '\n';
        Write("state", numbers.str());
    }

private:
    bool Has(const char* name) const
    {
        std::error_code error;
        return !m_folder.empty() && fs::exists(m_folder / name, error);
    }

    void Remove(const char* name) const
    {
        std::error_code error;
        if (!m_folder.empty())
            fs::remove(m_folder / name, error);
    }

    // In one step, so that a reader never sees half a file.
    void Write(const std::string& name, const std::string& content) const
    {
        std::error_code error;
        std::ofstream(m_folder / "next", std::ios::binary) << content;
        fs::rename(m_folder / "next", m_folder / name, error);
    }

    fs::path m_folder;
};

// A pseudo-terminal delivers at once, so the time the request would have spent on the line is added here.
void SendPaced(Terminal& terminal, const BoxModel::Data& reply, std::size_t requestSize,
               const BoxModel::Settings& settings)
{
    constexpr int kBitsPerByte = 10;
    const auto byteTime = settings.baud > 0 ? kBitsPerByte * 1'000'000us / settings.baud : 0us;

    auto due = std::chrono::steady_clock::now() + static_cast<int>(requestSize) * byteTime;
    for (std::size_t i = 0; i < reply.size(); ++i) {
        due += byteTime + std::chrono::milliseconds(i == reply.size() / 2 ? settings.gap : 0);
        std::this_thread::sleep_until(due);
        terminal.Write(reply[i]);
    }
}

void Serve(BoxModel& box, Terminal& terminal, const fs::path& ports, const ControlFolder& control)
{
    const BoxModel::State& state = box.GetState();
    const auto seen = [&] { return state.frames.size() + state.refused; };
    auto lastByte = std::chrono::steady_clock::now();
    std::error_code error;

    while (!g_signalled && fs::exists(ports, error) && !control.SaysStop()) {
        const std::optional<std::uint8_t> byte = terminal.Read(20ms);
        control.TakeSettings(box);

        const std::size_t before = seen();
        BoxModel::Data reply;
        if (byte) {
            lastByte = std::chrono::steady_clock::now();
            reply = box.Receive(*byte);
        } else if (std::chrono::steady_clock::now() - lastByte > kIdleTime) {
            reply = box.Idle();
        }

        if (seen() != before)
            control.Publish(state); // ahead of the reply, so that whoever has the reply also finds the state
        if (box.settings.unplugAt > 0 && std::ssize(state.frames) >= box.settings.unplugAt)
            terminal.Unplug();
        if (!reply.empty())
            SendPaced(terminal, reply, byte ? state.frames.back().size() : 0, box.settings);
    }
    terminal.Unplug();
}

} // namespace

int main(int argc, char** argv)
{
    BoxModel box;
    fs::path link = argc > 1 ? argv[1] : "";
    fs::path folder;
    if (const char* const ports = std::getenv("KAVRO_PORTS"); ports && link.string().starts_with("COM"))
        link = ports / link;

    bool understood = link.is_absolute();
    for (int i = 2; i < argc && understood; ++i) {
        if (argv[i] == std::string_view("--folder") && i + 1 < argc)
            folder = argv[++i];
        else
            understood = box.Set(argv[i]);
    }
    if (!understood) {
        std::cerr << kUsage;
        return 2;
    }

    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { g_signalled = 1; });

    Terminal terminal(link);
    if (!terminal.IsPlugged()) {
        std::cerr << "kavro-box: cannot make the port " << link << '\n';
        return 1;
    }
    const ControlFolder control(folder);
    control.TakeSettings(box);
    control.Publish(box.GetState());
    Serve(box, terminal, link.parent_path(), control);
    return 0;
}
