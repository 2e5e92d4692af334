// The box program update's worker: serial number, query, download and flashing, one after the other.
#include "upgrade/boxprogram/UpdataDlg.h"

#include "foundation/paths/ProgramPaths.h"
#include "res/dialogs/Updata.h"
#include "ui/textwindow/MessageBoxes.h"
#include "upgrade/download/Downloader.h"
#include "upgrade/download/DownloadFolder.h"

namespace {

// The reply's text is the address of the folder with the box's files.
QueryReply DIVeridupgrade(const UpgradeLogin& login, const std::stop_token& stop)
{
    Socket socket;
    if (!IsInternetConnected() || hr::Failed(ConnectUpgradeServer(socket, stop)))
        return {};
    return QueryMotorUpgrade(socket, login);
}

} // namespace

void CVelmira_UpdataDlg::StartWorker(Worker::Work work)
{
    if (std::exchange(m_bWorking, true))
        return;
    m_worker.Start([this, work = std::move(work)](const std::stop_token& stop) {
        work(stop);
        PostMessage(WM_UPG_WORKER_END);
    });
}

void CVelmira_UpdataDlg::OnDialogThread(const std::function<void()>& action) const
{
    SendMessage(WM_UPG_CALL, 0, &action);
}

IapOwner CVelmira_UpdataDlg::LoaderOwner(const std::stop_token& stop)
{
    const auto ask = [this, stop](const std::string& question) {
        bool agreed = false;
        OnDialogThread([&] {
            agreed = !stop.stop_requested() &&
                     MessageBoxText(this, question, LoadText(IDT_MESSAGE_TITLE), BUTTONS_OK_CANCEL) == RESULT_OK;
        });
        return agreed;
    };
    return {.log = [this](const std::string& text, bool endLine) { OnDialogThread([&] { AppendLog(text, endLine); }); },
            .showProgress = [this](int percent) { OnDialogThread([&] { m_progress.SetPos(percent); }); },
            .ask = ask,
            .stop = stop};
}

void CVelmira_UpdataDlg::UpgradeWorker(Order order, const std::stop_token& stop)
{
    IapLoader loader(m_link, LoaderOwner(stop));
    const auto keepSerialNumber = [&] {
        OnDialogThread([&] {
            m_strSerialNumber = loader.GetSerialNumber().value_or(order.login.identity);
            GetDlgItem(IDC_UPDATA_SERIAL).SetWindowText(m_strSerialNumber);
        });
    };

    loader.Log(IDT_READING_BOX);
    if (order.login.identity.empty()) {
        const auto serialNumber = loader.ReadBoxSerialNumber();
        if (!serialNumber)
            return loader.Log(IDT_COMMUNICATION_FAILED);
        order.login.identity = *serialNumber;
    }
    keepSerialNumber();

    const QueryReply reply = DIVeridupgrade(order.login, stop);
    if (hr::Failed(reply.result))
        return loader.Log(IDT_COMMUNICATION_FAILED);
    if (order.downloadFlags == 0)
        return loader.Log(IDT_UPDATA_NOTHING_CHOSEN);
    DownloadAndFlash(loader, order, reply.text, stop);
    keepSerialNumber();
}

void CVelmira_UpdataDlg::DownloadAndFlash(IapLoader& loader, Order order, const std::string& urlBase,
                                          const std::stop_token& stop)
{
    // It holds what this run fetched and nothing else, and goes with its files.
    const DownloadFolder folder;
    loader.Log(IDT_UPDATA_STARTING_DOWNLOAD);
    if (!IsWebUrl(urlBase))
        loader.Log(IDT_BAD_DOWNLOAD_ADDRESS);
    if (!IsWebUrl(urlBase) || folder.Get().empty())
        return loader.Log(IDT_UPDATA_DOWNLOAD_NOT_STARTED);

    DownloadJob job{.flags = order.downloadFlags,
                    .urlBase = urlBase,
                    .folder = folder.Get(),
                    .window = CWindow(m_hWnd),
                    .cancel = stop,
                    .sectionMask = UINT32_MAX};
    DownloadProc(job);
    if (job.results.empty())
        return loader.Log(IDT_NOTHING_DOWNLOADED);
    loader.Log(IDT_DOWNLOAD_COMPLETE);

    OnDialogThread([this] {
        m_bUpgrading = true;
        m_progress.SetPos(0);
        EnableControls(Controls::Flashing);
    });
    order.files.folder = folder.Get();
    RunBoxUpgrade(loader, order.files);
}

void CVelmira_UpdataDlg::UpdateAllSections()
{
    const auto showStatus = [this](const wchar_t* status) {
        OnDialogThread([&] {
            m_stStatus.SetWindowText(std::wstring_view(status));
            m_stStatus.SetVisible(true);
        });
    };
    const auto showProgress = [this](int position, int range) {
        OnDialogThread([&] { m_progress.SetPos(100 * position / range); });
    };
    StartWorker([=, this](const std::stop_token& stop) {
        m_link.UpdateAllSections(ProgramPath(L"TEXT.BIN"), {showStatus, showProgress}, stop);
    });
}
