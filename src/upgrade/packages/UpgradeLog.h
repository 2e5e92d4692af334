// The text files that record a program upgrade, for the workshop to send in when something went wrong.
#pragma once

#include "platform/File.h"
#include "platform/HResult.h"

// The result of a package run that the user cancelled.
constexpr HResult kUpgradeCancelled = -169;

// A line for each file, in the temporary folder. Every line is written at once, so it survives a crash.
class ResultLog
{
public:
    ResultLog();

    explicit operator bool() const { return static_cast<bool>(m_file); }

    void WritePacketError();
    void WriteFile(const std::string& listedPath, bool installed);
    void WriteCounts(int expected, int installed);

private:
    File m_file;
};

// Starts the status file of a run.
void WriteSaveStatus(const std::string& userName, const std::string& identity);
// Adds the outcome and the result log to it, and copies it to "log\motoupgrade.txt".
void WriteUpgradeLog(bool succeeded, HResult packageResult);
