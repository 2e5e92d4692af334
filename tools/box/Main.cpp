// kavro-box: a simulated vehicle-interface box on a pseudo-terminal.
#include "tools/box/BoxModel.h"
#include "tools/box/Terminal.h"
#include "tools/control/ControlFolder.h"

#include <csignal>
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
  power-up=1            announces itself as after being switched on
  unplug-at=N           the port vanishes on the Nth frame

In FOLDER the box keeps the files "state" (there while it runs), "frames", "area-N.bin" and "program.bin".
It takes further settings, one a line, from a file "settings", which it then deletes; "stop" ends it.
)";

// The silence that ends a call: the loader's wake-up, which is answered within a second.
constexpr auto kIdleTime = 400ms;
// The longest pause inside one frame. Kavro writes a frame a byte at a time, and on a busy emulated PC its
// writes can stall for longer than the wake-up's silence; a frame that has begun is waited for longer.
constexpr auto kLongestPauseInFrame = 2s;
// Longer than a busy machine's usual delays. An answer that leaves later is named, so that a test that fails
// after it can tell who was late.
constexpr auto kLateAnswer = 100ms;

volatile std::sig_atomic_t g_signalled = 0;

std::string ToHex(const BoxModel::Data& bytes)
{
    std::ostringstream text;
    text << std::hex << std::uppercase << std::setfill('0');
    for (const std::uint8_t& byte : bytes)
        text << std::setw(2) << int{byte} << (&byte == &bytes.back() ? "" : " ");
    return text.str();
}

void Publish(const ControlFolder& control, const BoxModel::State& state)
{
    std::string frames;
    for (const BoxModel::Data& frame : state.frames)
        frames += ToHex(frame) + '\n';
    control.Write("frames", frames);
    for (const auto& [area, content] : state.flashed)
        control.Write("area-" + std::to_string(area) + ".bin", {content.begin(), content.end()});
    control.Write("program.bin", {state.program.begin(), state.program.end()});

    std::ostringstream numbers;
    numbers << "make=" << state.make << "\narea=" << state.area << "\nresets=" << state.resets
            << "\nrefused=" << state.refused.size() << "\ncut=" << state.cut.size() << '\n';
    control.Write("state", numbers.str());
}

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
    const auto seen = [&] { return state.frames.size() + state.refused.size() + state.cut.size(); };
    auto lastByte = std::chrono::steady_clock::now();
    std::size_t refusedTold = 0, cutTold = 0;
    std::error_code error;

    while (!g_signalled && fs::exists(ports, error) && !control.SaysStop()) {
        // A read that finds nothing shows that the line was quiet until it began, but no longer: on a busy machine
        // this process may wait for the processor after it, while bytes arrive.
        const auto looked = std::chrono::steady_clock::now();
        const std::optional<std::uint8_t> byte = terminal.Read(20ms);
        control.TakeSettings(std::bind_front(&BoxModel::Set, &box));

        const std::size_t before = seen();
        BoxModel::Data reply;
        if (byte) {
            lastByte = std::chrono::steady_clock::now();
            reply = box.Receive(*byte);
        } else if (looked - lastByte > (box.AwaitsRestOfFrame() ? kLongestPauseInFrame : kIdleTime)) {
            reply = box.Idle();
        }

        if (seen() != before || !reply.empty())
            Publish(control, state); // ahead of the reply, so that whoever has the reply also finds the state
        for (const auto& [dropped, told, what] :
             {std::tuple(&state.refused, &refusedTold, "refused"), std::tuple(&state.cut, &cutTold, "cut short")}) {
            for (; *told < dropped->size(); ++*told)
                std::cerr << "kavro-box: after frame " << state.frames.size() << ", " << what << ": "
                          << ToHex((*dropped)[*told]) << '\n';
        }
        if (box.settings.unplugAt > 0 && std::ssize(state.frames) >= box.settings.unplugAt)
            terminal.Unplug();
        if (reply.empty())
            continue;
        if (const auto delay = std::chrono::steady_clock::now() - lastByte; byte && delay > kLateAnswer) {
            std::cerr << "kavro-box: the answer to frame " << state.frames.size() << " leaves "
                      << std::chrono::duration_cast<std::chrono::milliseconds>(delay).count() << " ms late\n";
        }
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
    control.TakeSettings(std::bind_front(&BoxModel::Set, &box));
    Publish(control, box.GetState());
    Serve(box, terminal, link.parent_path(), control);
    return 0;
}
