#include "foundation/Log.h"

#include "foundation/paths/ProgramPaths.h"
#include "platform/LocalTime.h"
#include "platform/Unicode.h"

#include <mutex>

namespace {

constexpr std::uint64_t kReuseLimit = 1232533;
constexpr std::size_t kLongestSourceName = 51;

std::mutex g_logLock;
File g_log;

const char* LevelWord(LogLevel level)
{
    switch (level) {
    case LogLevel::Warn:
        return " [warn] ";
    case LogLevel::Debug:
        return " [debug] ";
    case LogLevel::Error:
        return " [error] ";
    case LogLevel::Prompt:
        return " [promt] ";
    }
    return " [other] ";
}

void Append(std::string_view text)
{
    g_log.Append(AsBytes(ReplaceText(text, "\n", "\r\n")));
}

// Continues the first log that is still small enough, and deletes the bigger ones met before it.
void LogOpen(const SYSTEMTIME& now)
{
    const Path folder = ProgramPath(L"log\\");
    MakeFolders(folder);
    for (const FolderEntry& entry : FindFiles(folder + L"log_*.*")) {
        if (entry.size <= kReuseLimit) {
            g_log = File(folder + entry.name, File::Mode::ReadWrite);
            Append("\n\n-------------------\n");
            return;
        }
        RemoveFile(folder + entry.name);
    }
    g_log =
        File(folder + ToWide(Format("log_[%d-%d-%d].txt", now.wHour, now.wMinute, now.wSecond)), File::Mode::Create);
}

} // namespace

void LogWrite(LogLevel level, const char* sourcePath, int line, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const std::string message = FormatV(format, arguments);
    va_end(arguments);

    const std::string source = CutText(sourcePath + (FindLastOf(sourcePath, "\\/") + 1), kLongestSourceName);
    const SYSTEMTIME now = LocalTime();

    const std::lock_guard lock(g_logLock);
    if (!g_log)
        LogOpen(now);
    Append(Format("%d:%d:%d  %s,line:%d:%s%s\n", now.wHour, now.wMinute, now.wSecond, source.c_str(), line,
                  LevelWord(level), message.c_str()));
}

void LogClose()
{
    const std::lock_guard lock(g_logLock);
    g_log = {};
}
