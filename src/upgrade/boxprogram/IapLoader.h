// The steps of the box's in-application programming loader. They block, and tell their owner what happens.
// A stop request is heeded only while the box is being waited for, never between an erase and its data.
#pragma once

#include "foundation/library/TextLibrary.h"
#include "upgrade/boxprogram/UpdataLink.h"

enum IapGroup : unsigned
{
    IAP_MAIN_PROGRAM = 1,   // "MCU.BIN"
    IAP_NUMBERED_FILES = 2, // "1.bin" to "32.bin", the box's trouble-code data
    IAP_EXTERNAL_CODE = 4,  // "MCU1.bin" to "MCU16.bin"
};

struct IapOwner
{
    std::function<void(const std::string& text, bool endLine)> log;
    std::function<void(int percent)> showProgress;
    std::function<bool(const std::string& question)> ask; // false when the user declines
    std::stop_token stop;
};

class IapLoader
{
public:
    IapLoader(UpdataLink& link, IapOwner owner) : m_link(link), m_owner(std::move(owner)) {}

    // Enters the loader, asks and leaves again.
    std::optional<std::string> ReadBoxSerialNumber();

    // The main program enters and leaves the loader by itself. The other files share one entry, which also
    // reads the serial number, and one exit.
    bool UpdataProcessForMotorEntry();
    bool UpdataProcessForMotor(IapGroup group, int index, const Path& file);
    bool EraseIapSection(IapGroup group, int index);
    bool ExitIap();

    const std::optional<std::string>& GetSerialNumber() const { return m_serialNumber; }
    bool IsStopped() const { return m_owner.stop.stop_requested(); }
    void Log(const std::string& line);
    void Log(TextId text, const std::string& more = {});

private:
    struct Step;

    std::optional<ByteVector> Try(const Step& step, std::uint8_t code, std::uint16_t argument = 0);
    bool Fail(TextId text);
    void LogWaiting(TextId mark);
    void ShowProgress(int percent);

    bool WaitForPowerUp();
    bool EnterLoader(std::uint8_t code, TextId waitingMark);
    std::optional<std::string> ReadSerialNumberIap();
    bool WriteFile(IapGroup group, Bytes content);
    bool SendBlocks(Bytes content);
    bool LeaveLoader(Milliseconds betweenReceives);

    UpdataLink& m_link;
    IapOwner m_owner;
    std::optional<std::string> m_serialNumber;
    int m_percent = 0;
    bool m_lineOpen = false;
};
