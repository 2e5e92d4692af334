#include "platform/Download.h"

#include "platform/Socket.h"
#include "platform/Unicode.h"

#include <wininet.h>

namespace {

using InternetHandle = Owned<HINTERNET, InternetCloseHandle>;

constexpr DWORD kPatienceMs = 60'000;
constexpr std::uint32_t kLargestFile = 1 << 30;

struct WebAddress
{
    bool isSecure;
    std::wstring host;
    INTERNET_PORT port;
    std::wstring resource; // with its query
};

std::optional<WebAddress> ParseUrl(std::string_view url)
{
    const std::wstring wide = ToWide(url);
    URL_COMPONENTSW parts{.dwStructSize = sizeof parts, .dwHostNameLength = 1, .dwUrlPathLength = 1};
    if (!InternetCrackUrlW(wide.c_str(), 0, 0, &parts) || parts.dwHostNameLength == 0 ||
        (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS))
        return std::nullopt;
    return WebAddress{.isSecure = parts.nScheme == INTERNET_SCHEME_HTTPS,
                      .host = {parts.lpszHostName, parts.dwHostNameLength},
                      .port = parts.nPort,
                      .resource = parts.dwUrlPathLength > 0 ? parts.lpszUrlPath : L"/"};
}

bool IsLoopback(const std::wstring& host)
{
    return ParseAddress(ToText(host)).value_or(0) >> 24 == 127;
}

std::optional<std::uint32_t> HeaderNumber(HINTERNET request, DWORD header)
{
    DWORD number = 0;
    DWORD size = sizeof number;
    if (!HttpQueryInfoW(request, header | HTTP_QUERY_FLAG_NUMBER, &number, &size, nullptr))
        return std::nullopt;
    return number;
}

bool ReceiveBody(HINTERNET request, File file, const std::stop_token& stop, const DownloadObserver& observer)
{
    const std::optional<std::uint32_t> length = HeaderNumber(request, HTTP_QUERY_CONTENT_LENGTH);
    std::uint32_t received = 0;
    const auto report = [&](DownloadStage stage) {
        if (observer)
            observer(stage, received, length.value_or(0));
    };

    report(DownloadStage::Begin);
    ByteVector buffer(0x10000);
    for (;;) {
        DWORD count = 0;
        if (stop.stop_requested() ||
            !InternetReadFile(request, buffer.data(), static_cast<DWORD>(buffer.size()), &count))
            return false;
        if (count == 0)
            break;
        if (count > kLargestFile - received || !file.WriteAt(received, Slice(buffer, 0, count)))
            return false;
        received += count;
        report(DownloadStage::Data);
    }
    if (received != length.value_or(received) || !file.Flush())
        return false;
    report(DownloadStage::End);
    return true;
}

DownloadResult Fetch(const WebAddress& address, const Path& path, const std::stop_token& stop,
                     const DownloadObserver& observer)
{
    const DWORD route = IsLoopback(address.host) ? INTERNET_OPEN_TYPE_DIRECT : INTERNET_OPEN_TYPE_PRECONFIG;
    const InternetHandle session(InternetOpenW(L"Kavro", route, nullptr, nullptr, 0));
    const InternetHandle host(InternetConnectW(session.Get(), address.host.c_str(), address.port, nullptr, nullptr,
                                               INTERNET_SERVICE_HTTP, 0, 0));
    for (const DWORD option :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT}) {
        DWORD patience = kPatienceMs;
        if (host)
            InternetSetOptionW(host.Get(), option, &patience, sizeof patience);
    }

    const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                        INTERNET_FLAG_NO_UI | (address.isSecure ? INTERNET_FLAG_SECURE : 0);
    InternetHandle owner(
        HttpOpenRequestW(host.Get(), L"GET", address.resource.c_str(), nullptr, nullptr, nullptr, flags, 0));
    const HINTERNET request = owner.Get();
    // Closing the request is the way to end a call that waits for a silent host.
    const std::stop_callback interrupt(stop, [&] { owner.Reset(); });
    if (!request || stop.stop_requested() || !HttpSendRequestW(request, nullptr, 0, nullptr, 0))
        return DownloadResult::Failed;

    const auto status = HeaderNumber(request, HTTP_QUERY_STATUS_CODE);
    if (status == HTTP_STATUS_NOT_FOUND)
        return DownloadResult::NotFound;
    return status == HTTP_STATUS_OK && ReceiveBody(request, File(path, File::Mode::Create), stop, observer)
               ? DownloadResult::Done
               : DownloadResult::Failed;
}

} // namespace

bool IsInternetConnected()
{
    DWORD kind = 0;
    return InternetGetConnectedState(&kind, 0);
}

bool IsWebUrl(std::string_view url)
{
    return ParseUrl(url).has_value();
}

DownloadResult DownloadFile(std::string_view url, const Path& target, const std::stop_token& stop,
                            const DownloadObserver& observer)
{
    RemoveFile(target);
    const Path partial = target + L".part";
    const std::optional<WebAddress> address = ParseUrl(url);
    DownloadResult result = address ? Fetch(*address, partial, stop, observer) : DownloadResult::Failed;

    if (stop.stop_requested())
        result = DownloadResult::Cancelled;
    else if (result == DownloadResult::Done && !RenameFile(partial, target))
        result = DownloadResult::Failed;
    RemoveFile(partial);
    return result;
}
