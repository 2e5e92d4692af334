// kavro-server: a stand-in for the upgrade server, on loopback.
#include "tools/server/Server.h"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <thread>

namespace {

constexpr const char* kUsage = R"(usage: kavro-server RELEASE [--address ADDRESS] [--folder FOLDER] [name=value ...]

Serves frames on port 8069 and files on port 8070 of a loopback address ($KAVRO_LOOPBACK, else 127.0.0.1),
until it gets a signal or FOLDER disappears. The folder RELEASE holds:

  program/    the newest installation; "major" and "minor" of its Config/Config.ini are its version
  firmware/   1.BIN to 7.BIN
  motor/      MCU.BIN and the other files of the box's own program
  packages/   list.txt and the ready-made packages that it names

  user=NAME password=TEXT        the one account; without a user everybody is admitted
  package-files=N                the most files in one package (4)
  version=TEXT                   what the version query is told instead of the release's version
  long-key=TEXT short-key=TEXT   the frame keys, 16 characters each

A fault applies to the requests whose name begins with its value, or to all for "*"; an empty value ends it.
The names are version, query, map, line-N, cleanup, firmware, release, motor, short-box, short-software,
and a file's path: /list.txt, /package-N.zip, /firmware/1.BIN.

  refuse=NAME    answers a frame with the text of word=TEXT (no), a file with status 503
  missing=NAME   answers with status 404
  split=NAME     sends the reply in pieces
  stall=NAME     holds the reply back for as long as the fault lasts
  drop=NAME      closes the connection without a reply
  cut=NAME       closes it in the middle of the reply
  shorten=NAME   sends half the file as if that were all
  corrupt=NAME   changes a byte of the file, or the frame's magic
  repeat=NAME    names the line asked for as the next line again
  unterminated=NAME
                 fills a frame's text up to the end of its result, leaving no zero in it
  smuggle=PATH   adds a file with this listed path to the last package

In FOLDER the server keeps the files "state" (there while it runs) and "requests" (a line for each).
It takes further settings, one a line, from a file "settings", which it then deletes; "stop" ends it.
)";

volatile std::sig_atomic_t g_signalled = 0;

void AcceptClients(const Connection& listener, Server& server, void (Server::*serve)(const Connection&))
{
    std::vector<std::jthread> clients;
    while (!server.IsStopping()) {
        if (Connection client = listener.Accept())
            clients.emplace_back([&server, serve](Connection own) { (server.*serve)(own); }, std::move(client));
    }
}

bool Serve(Server& server, const std::string& address, const ControlFolder& control)
{
    const Connection frames = Connection::Listen(address, kFramePort);
    const Connection files = Connection::Listen(address, kHttpPort);
    if (!frames || !files)
        return false;
    control.Write("state", "address=" + address + "\n");

    const std::jthread frameService([&] { AcceptClients(frames, server, &Server::ServeFrames); });
    const std::jthread fileService([&] { AcceptClients(files, server, &Server::ServeHttp); });
    while (!g_signalled && !control.SaysStop()) {
        control.TakeSettings(std::bind_front(&Server::Set, &server));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    server.Stop();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const char* const loopback = std::getenv("KAVRO_LOOPBACK");
    std::string address = loopback ? loopback : "127.0.0.1";
    std::string folder;
    std::vector<std::string> settings;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--address" || argument == "--folder") && i + 1 < argc)
            (argument == "--address" ? address : folder) = argv[++i];
        else
            settings.push_back(argument);
    }

    const ControlFolder control(folder);
    Server server(argc > 1 ? argv[1] : "", address, control);
    if (argc < 2 || !std::filesystem::is_directory(argv[1]) ||
        !std::ranges::all_of(settings, std::bind_front(&Server::Set, &server))) {
        std::cerr << kUsage;
        return 2;
    }

    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { g_signalled = 1; });
    if (!Serve(server, address, control)) {
        std::cerr << "kavro-server: cannot listen on " << address << '\n';
        return 1;
    }
    return 0;
}
