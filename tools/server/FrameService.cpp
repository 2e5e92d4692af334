// The frame service, as docs/protocols.md describes it.
#include "tools/server/Server.h"

#include "foundation/cipher/Ciphers.h"
#include "platform/Text.h"

#include <algorithm>

using namespace std::string_literals;

namespace {

constexpr std::size_t kLongFrame = 712;
constexpr std::size_t kShortFrame = 558;
constexpr std::size_t kResult = 45;
constexpr std::size_t kResultSize = 512;

enum Type
{
    SHORT_SOFTWARE = 22,
    SHORT_BOX = 23,
    MOTOR = 30,
    PROGRAM = 36,
    FIRMWARE = 38,
    LIST_ROUTE = 40,
    VERSION = 42,
};

enum State
{
    QUERY = 0,
    URL_QUERY = 2,
    FILE_MAP = 3
};

const std::string kTag = "pt:\0quentara\0"s;
const std::size_t kTextInRecord = kTag.size() + 3; // behind the state byte and two spare ones

std::string TaggedRecord(State state, const std::string& text)
{
    return kTag + static_cast<char>(state << 6) + "\0\0"s + text;
}

} // namespace

// A frame with its fields deciphered.
struct Server::Request
{
    std::string frame;

    int Byte(std::size_t offset) const { return static_cast<unsigned char>(frame[offset]); }
    std::string Text(std::size_t offset, std::size_t size) const
    {
        return FieldText(Slice(AsBytes(frame), offset, size));
    }

    int Type() const { return Byte(4); }
    bool HasPassword() const
    {
        return Type() == MOTOR || Type() == PROGRAM || Type() == FIRMWARE || Type() == LIST_ROUTE;
    }
    std::string Identity() const { return Text(5, 19); }
    std::string User() const { return Text(24, 16); }
    std::string Password() const { return Text(563, 20); }
    std::pair<int, int> Version() const { return {Byte(42) << 8 | Byte(43), Byte(44)}; }

    bool IsTagged() const { return frame.substr(kResult, kTag.size()) == kTag; }
    int State() const { return IsTagged() ? Byte(kResult + kTag.size()) >> 6 : QUERY; }
    std::string Payload() const { return frame.substr(kResult + kTag.size(), kResultSize - kTag.size()); }

    // It is that of the frame before the record went in, and leaves out the byte in front of it.
    bool HasRightCheckByte() const
    {
        int check = 0;
        for (std::size_t i = 5; i < frame.size() - 2; ++i)
            check ^= i >= kResult && i < kResult + kResultSize ? 0 : Byte(i);
        return check == Byte(frame.size() - 1);
    }

    void Cipher(const std::string& keyText)
    {
        CipherKey key{};
        std::copy_n(keyText.begin(), std::min(keyText.size(), key.size()), key.begin());
        Rc4Crypt(AsMutableBytes(frame).subspan(5, 19), key);
        Rc4Crypt(AsMutableBytes(frame).subspan(24, 16), key);
        if (frame.size() == kLongFrame && HasPassword())
            Rc4Crypt(AsMutableBytes(frame).subspan(563, 20), key);
    }
};

void Server::ServeFrames(const Connection& client)
{
    for (;;) {
        Request request{Read(client, 4)};
        const bool isLong = request.frame == "\x55\xAA\x02\xC3";
        if (!isLong && request.frame != "\x55\xAA\x02\x29")
            return;
        const std::size_t size = isLong ? kLongFrame : kShortFrame;
        request.frame += Read(client, size - 4);
        if (request.frame.size() != size)
            return;

        const std::string key = Get(isLong ? "long-key" : "short-key");
        request.Cipher(key);
        Answer answer = Respond(request);
        const auto [major, minor] = request.Version();
        Log(request.Type() == VERSION || request.State() != QUERY
                ? answer.name
                : Format("%s %s %s %d.%d", answer.name.c_str(), request.Identity().c_str(), request.User().c_str(),
                         major, minor));
        if (answer.name.starts_with("notice"))
            continue;

        // The reply is the request with another result.
        if (Has("refuse", answer.name))
            answer.result = Get("word");
        answer.result.resize(kResultSize);
        if (Has("unterminated", answer.name))
            std::replace(answer.result.begin() + kTextInRecord, answer.result.end(), '\0', '#');
        request.frame.replace(kResult, kResultSize, answer.result);
        request.Cipher(key);
        if (Has("corrupt", answer.name))
            request.frame[0] = 0;
        if (!Deliver(client, answer.name, "", request.frame))
            return;
    }
}

bool Server::Admits(const Request& request) const
{
    return Get("user").empty() || (request.User() == Get("user") && request.Password() == Get("password"));
}

Server::Answer Server::Respond(const Request& request)
{
    const auto [major, minor] = ReadReleaseVersion(m_release);
    const auto folder = [&](const char* name, const char* path) -> Answer {
        if (!request.HasRightCheckByte())
            return {name, "na"};
        return {name, request.HasPassword() && !Admits(request) ? "reg" : m_url + path};
    };

    switch (request.Type()) {
    case VERSION:
        return {"version", Get("version").empty() ? Format("%d.%02d", major, minor) : Get("version")};
    case PROGRAM:
        return RespondToProgramRequest(request);
    case FIRMWARE:
        return folder("firmware", "/firmware");
    case LIST_ROUTE:
        return folder("release", "/packages");
    case MOTOR:
        return folder("motor", "/motor");
    case SHORT_BOX:
        return folder("short-box", "/firmware");
    case SHORT_SOFTWARE:
        return folder("short-software", "/packages");
    default:
        return {Format("notice-%d", request.Type())};
    }
}

Server::Answer Server::RespondToProgramRequest(const Request& request)
{
    const std::string text = FieldText(Slice(AsBytes(request.Payload()), 3));
    const bool isCleanUp = request.State() == URL_QUERY && text == "del_temp_file";
    const std::string name = request.State() == QUERY      ? "query"
                             : request.State() == FILE_MAP ? "map"
                             : isCleanUp                   ? "cleanup"
                                                           : "line-" + text;
    if (!request.IsTagged() || !request.HasRightCheckByte())
        return {name, "na"};
    if (!Admits(request))
        return {name, "reg"};

    const std::lock_guard lock(m_mutex);
    if (request.State() == QUERY)
        return {name, request.Version() < ReadReleaseVersion(m_release) ? "\0\0\0"s + m_url + "/list.txt" : "over"};
    if (request.State() == FILE_MAP) {
        TakeFileMap(request.Payload());
        return {name, TaggedRecord(FILE_MAP, "")};
    }
    if (isCleanUp)
        m_packages.clear();
    return {name, TaggedRecord(URL_QUERY, isCleanUp ? "" : MakeNextPackage(ParseInt(text), Has("repeat", name)))};
}

void Server::TakeFileMap(std::string_view map)
{
    const auto bit = [&](std::size_t k) { return k / 8 < map.size() && (map[k / 8] & 0x80 >> k % 8); };
    const std::vector<ReleaseFile> files = ListProgramFiles(m_release);
    // A client that could not read the list sends no map, and gets everything.
    const bool hasMap = bit(2) || files.size() >= map.size() * 8 - 3;

    m_packages.clear();
    m_needed.clear();
    for (std::size_t line = 0; line < files.size(); ++line) {
        if (!hasMap || !bit(line + 3))
            m_needed[line] = files[line];
    }
    if (const std::string path = Get("smuggle"); !path.empty() && !files.empty())
        m_needed[files.size()] = {path, files[0].source, files[0].written};
}

// The text of the reply: the URL, and the line to ask for next.
std::string Server::MakeNextPackage(std::size_t line, bool repeatLine)
{
    const std::size_t asked = line;
    const std::ptrdiff_t limit = std::max(ParseInt(Get("package-files")), 1);
    std::vector<ReleaseFile> files;
    for (auto needed = m_needed.lower_bound(line); needed != m_needed.end() && std::ssize(files) < limit; ++needed) {
        if (std::ranges::count(files, needed->second.Name(), &ReleaseFile::Name) > 0)
            break; // a package holds each name once
        files.push_back(needed->second);
        line = needed->first + 1;
    }
    if (files.empty())
        return "\0packeted_file_end"s;

    const std::string path = Format("/package-%zu.zip", m_packages.size() + 1);
    m_packages[path] = MakePackage(files, m_needed.size());
    return m_url + path + '\0' + std::to_string(repeatLine ? asked : line);
}
