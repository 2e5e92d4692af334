#include "upgrade/packages/UpgradeLog.h"

#include "foundation/paths/ProgramPaths.h"
#include "platform/LocalTime.h"
#include "platform/Text.h"
#include "upgrade/lists/FolderLists.h"
#include "upgrade/server/Replies.h"

namespace {

Path GetResultLogPath()
{
    return TempFolder() + L"moto_temp123.txt";
}

Path GetStatusPath()
{
    return TempFolder() + L"111_save_status.txt";
}

void AppendText(File& file, std::string_view text)
{
    file.Append(AsBytes(ReplaceText(text, "\n", "\r\n")));
}

std::string DescribeOutcome(bool succeeded, HResult packageResult)
{
    const auto setting = [](const char* key) {
        return Format("%s :%s\n", key, AppProfile().GetString(kSettings, key).c_str());
    };
    if (succeeded)
        return setting("major") + setting("minor") + "\n\nupgrade ok!\n\n";

    const std::string reason = packageResult == hr::NetworkUnreachable ? "net errrr!\n"
                               : packageResult == kUpgradeCancelled    ? "you cancel this upgrade!\n"
                                                                       : "";
    return "\n\nupgrade fail!\n" + reason;
}

} // namespace

ResultLog::ResultLog() : m_file(GetResultLogPath(), File::Mode::Create) {}

void ResultLog::WritePacketError()
{
    AppendText(m_file, "packet error.\n");
}

void ResultLog::WriteFile(const std::string& listedPath, bool installed)
{
    AppendText(m_file, Format("upgrade %s!  file: %s\n", installed ? "ok" : "fail", listedPath.c_str()));
}

void ResultLog::WriteCounts(int expected, int installed)
{
    AppendText(m_file, Format("\n\n\n-----------------------\n\nshould down file count: %d.\n", expected));
    AppendText(m_file, Format("dowmed file count: %d.\n", installed));
}

void WriteSaveStatus(const std::string& userName, const std::string& identity)
{
    RemoveFile(GetResultLogPath()); // that of an earlier run is no part of this one's report
    File status(GetStatusPath(), File::Mode::Create);
    AppendText(status, Format("User Name:%s\nHard SN:%s\n", userName.c_str(), identity.c_str()));
}

void WriteUpgradeLog(bool succeeded, HResult packageResult)
{
    if (IsFile(GetStatusPath())) {
        const SYSTEMTIME now = LocalTime();
        File status(GetStatusPath(), File::Mode::ReadWrite);
        AppendText(status, Format("upgrade date: [%d-%d-%d %d:%d:%d]\n", now.wYear, now.wMonth, now.wDay, now.wHour,
                                  now.wMinute, now.wSecond));
        AppendText(status, DescribeOutcome(succeeded, packageResult) + "\n\n\n------------------------\n\n\n");
        status.Append(AsBytes(ReadWholeFile(GetResultLogPath()).value_or("")));
    }
    CopyWholeFile(GetStatusPath(), GetLogFilePath(L"motoupgrade.txt"));
}
