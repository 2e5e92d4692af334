#include "upgrade/boxprogram/UpdataLink.h"

#include "box/firmware/SectionFiles.h"
#include "foundation/paths/Paths.h"

using namespace std::chrono_literals;

namespace {

constexpr LinkTiming kTiming{.beforeSend = 5ms, .beforeResend = 1ms, .sendLimit = 2s, .poll = 5ms, .receiveLimit = 1s};
constexpr Exchange kReset{.tries = 3, .before = 50ms, .replySize = 7, .receives = 3, .ifUnsent = IfUnsent::NextTry};

constexpr const wchar_t* kBadFile = L"打开文件路径出错!";
constexpr std::pair<FlashResult, const wchar_t*> kFailures[] = {
    {FlashResult::TooLarge, kBadFile},
    {FlashResult::NoHandshake, L"握手失败!"},
    {FlashResult::HardwareFault, L"读硬件故障码!"},
    {FlashResult::PageCountRefused, L"升级指定文件扇页数指令出错!"},
    {FlashResult::StartAddressRefused, L"指名程序运行起始地址出错!"},
    {FlashResult::EndRefused, L"文件升级结束出错!"},
    {FlashResult::ResetRefused, L"系统复位出错!"},
};

} // namespace

UpdataLink::UpdataLink(const BoxWire& wire, std::function<void()> sendTimedOut)
    : BoxLink(wire, kTiming, {[this] { return OpenPort(); }, std::move(sendTimedOut)})
{}

HResult UpdataLink::ResetHardware()
{
    const bool acknowledged = static_cast<bool>(Run(kResetFrame, kReset, IsResetReply));
    Close();
    return acknowledged ? hr::Ok : hr::Fail;
}

bool UpdataLink::UpdateProcess(int section, Bytes content, const SectionOwner& owner)
{
    const int range = static_cast<int>(content.size() / kSectionPageSize) + 1;
    int pages = 0;
    const auto report = [&](FlashEvent event) {
        switch (event) {
        case FlashEvent::SelectUnanswered:
            return owner.showStatus(L"升级程序命令出错!");
        case FlashEvent::Switching:
            return owner.showStatus(L"正准备升级，请稍候...");
        case FlashEvent::Switched:
            return owner.showStatus(L"正在升级...");
        case FlashEvent::FirstPageDue:
            return owner.showProgress(0, range);
        case FlashEvent::PageWritten:
            return owner.showProgress(++pages, range);
        }
    };

    const FlashResult result = FlashSection(*this, section, content, {section <= 3 ? 150ms : 50ms, report});
    for (const auto& [failure, status] : kFailures) {
        if (result == failure)
            owner.showStatus(status);
    }
    return result == FlashResult::Written || result == FlashResult::ResetRefused;
}

bool UpdataLink::UpdateAllSections(const Path& folder, const SectionOwner& owner, const std::stop_token& stop)
{
    owner.showProgress(0, 1);
    const std::vector<FolderEntry> entries = FindFiles(AddBackslash(folder) + L"*.BIN");
    if (entries.empty())
        return false;

    const auto files = ReadSections(AddBackslash(folder), entries);
    if (!files)
        owner.showStatus(kBadFile);

    bool written = false;
    for (const auto& [name, content] : files.value_or(SectionFiles())) {
        const int section = *SectionOfFile(name);
        if (m_sectionDone[section - 1])
            continue;
        if (stop.stop_requested()) {
            written = false;
            break;
        }
        Pause(100ms);
        written = m_sectionDone[section - 1] = UpdateProcess(section, AsBytes(content), owner);
        if (!written)
            break;
    }
    if (!written)
        Pause(500ms);
    owner.showStatus(written ? L"升级完成!" : L"升级失败!");
    return written;
}
