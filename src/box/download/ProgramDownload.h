// Sending a vehicle's program into the box, for boxes that take one in place of a make selection.
#pragma once

#include "box/commands/BoxFrames.h"
#include "box/download/MakeSelection.h"

constexpr std::size_t kProgramPageSize = 256;
constexpr std::size_t kMaxProgramSize = kMaxPages * kProgramPageSize;

struct BoxVersion
{
    std::string box;
    std::string software;
    std::string serialNumber;
    int year = 0; // of production
    int month = 0;
    int day = 0;
};

// What a short record lacks reads as zero.
BoxVersion ParseBoxVersion(Bytes record);
std::optional<BoxVersion> ReadBoxVersion(DownloadLink& link);

struct DownloadReports
{
    std::function<void()> readingVersion = [] {};
    std::function<void(const BoxVersion&)> version = [](const BoxVersion&) {};
    std::function<void(int sent, int range)> progress = [](int, int) {};
};

// True only when every page was answered and the end acknowledged. The port is closed afterwards.
bool DownloadProgram(DownloadLink& link, const VehicleFamily& family, Bytes program,
                     const DownloadReports& reports = {});
