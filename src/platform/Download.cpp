#include "platform/Download.h"

#include "platform/Event.h"
#include "platform/Socket.h"
#include "platform/Unicode.h"

#include <wininet.h>

namespace {

using InternetHandle = Owned<HINTERNET, InternetCloseHandle>;

constexpr DWORD kPatienceMs = 60'000;
constexpr DWORD kBetweenStopChecksMs = 100;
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

// One GET request. Its calls run in the background, so that a stop request need not wait for a silent host.
class HttpRequest
{
public:
    HttpRequest(const WebAddress& address, const std::stop_token& stop) : m_stop(stop)
    {
        const DWORD route = IsLoopback(address.host) ? INTERNET_OPEN_TYPE_DIRECT : INTERNET_OPEN_TYPE_PRECONFIG;
        m_session.Reset(InternetOpenW(L"Kavro", route, nullptr, nullptr, INTERNET_FLAG_ASYNC));
        InternetSetStatusCallbackW(m_session.Get(), OnStatus);
        m_host.Reset(InternetConnectW(m_session.Get(), address.host.c_str(), address.port, nullptr, nullptr,
                                      INTERNET_SERVICE_HTTP, 0, 0));

        const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                            INTERNET_FLAG_NO_UI | (address.isSecure ? INTERNET_FLAG_SECURE : 0);
        m_request.Reset(HttpOpenRequestW(m_host.Get(), L"GET", address.resource.c_str(), nullptr, nullptr, nullptr,
                                         flags, reinterpret_cast<DWORD_PTR>(m_call.get())));
        if (m_request)
            m_call->keepAlive = m_call;
    }

    bool Send()
    {
        return m_request && !m_stop.stop_requested() &&
               Await(HttpSendRequestW(m_request.Get(), nullptr, 0, nullptr, 0));
    }

    std::optional<std::uint32_t> HeaderNumber(DWORD header) const
    {
        DWORD number = 0;
        DWORD size = sizeof number;
        if (!HttpQueryInfoW(m_request.Get(), header | HTTP_QUERY_FLAG_NUMBER, &number, &size, nullptr))
            return std::nullopt;
        return number;
    }

    // The next piece of the body; an empty one at its end. Its count comes in the buffer record, which is filled
    // before the end of the read is reported. Under Wine, InternetReadFile clears the count as it returns with the
    // read still going on, and by then a quick read may have set it already.
    std::optional<Bytes> Read()
    {
        Call& call = *m_call;
        call.piece = {.dwStructSize = sizeof call.piece,
                      .lpvBuffer = call.buffer.data(),
                      .dwBufferLength = static_cast<DWORD>(call.buffer.size())};
        if (m_stop.stop_requested() ||
            !Await(InternetReadFileExA(m_request.Get(), &call.piece, IRF_ASYNC, reinterpret_cast<DWORD_PTR>(&call))))
            return std::nullopt;
        return Slice(call.buffer, 0, call.piece.dwBufferLength);
    }

private:
    // What the system writes to. A call that was given up may still do so until the request is really closed.
    struct Call
    {
        const Event completed{nullptr, false};
        bool succeeded = false;
        ByteVector buffer = ByteVector(0x10000);
        INTERNET_BUFFERSA piece{};
        std::shared_ptr<Call> keepAlive;
    };

    static void CALLBACK OnStatus(HINTERNET, DWORD_PTR context, DWORD status, void* information, DWORD)
    {
        Call* const call = reinterpret_cast<Call*>(context);
        if (call && status == INTERNET_STATUS_REQUEST_COMPLETE) {
            call->succeeded = static_cast<INTERNET_ASYNC_RESULT*>(information)->dwError == ERROR_SUCCESS;
            call->completed.Set();
        } else if (call && status == INTERNET_STATUS_HANDLE_CLOSING) {
            const std::shared_ptr<Call> last = std::move(call->keepAlive);
        }
    }

    bool Await(bool doneAtOnce)
    {
        if (doneAtOnce || GetLastError() != ERROR_IO_PENDING)
            return doneAtOnce;
        for (DWORD waited = 0; waited < kPatienceMs && !m_stop.stop_requested(); waited += kBetweenStopChecksMs) {
            if (m_call->completed.Wait(kBetweenStopChecksMs)) {
                m_call->completed.Reset();
                return m_call->succeeded;
            }
        }
        return false;
    }

    const std::stop_token m_stop;
    const std::shared_ptr<Call> m_call = std::make_shared<Call>();
    InternetHandle m_session, m_host, m_request;
};

bool ReceiveBody(HttpRequest& request, File file, const DownloadObserver& observer)
{
    const std::optional<std::uint32_t> length = request.HeaderNumber(HTTP_QUERY_CONTENT_LENGTH);
    std::uint32_t received = 0;
    const auto report = [&](DownloadStage stage) {
        if (observer)
            observer(stage, received, length.value_or(0));
    };

    report(DownloadStage::Begin);
    std::optional<Bytes> piece;
    while ((piece = request.Read()) && !piece->empty()) {
        if (piece->size() > kLargestFile - received || !file.WriteAt(received, *piece))
            return false;
        received += static_cast<std::uint32_t>(piece->size());
        report(DownloadStage::Data);
    }
    if (!piece || received != length.value_or(received) || !file.Flush())
        return false;
    report(DownloadStage::End);
    return true;
}

DownloadResult Fetch(const WebAddress& address, const Path& path, const std::stop_token& stop,
                     const DownloadObserver& observer)
{
    HttpRequest request(address, stop);
    const auto status = request.Send() ? request.HeaderNumber(HTTP_QUERY_STATUS_CODE) : std::nullopt;
    if (status == HTTP_STATUS_NOT_FOUND)
        return DownloadResult::NotFound;
    return status == HTTP_STATUS_OK && ReceiveBody(request, File(path, File::Mode::Create), observer)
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
