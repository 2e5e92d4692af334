#include "box/link/SystemWire.h"

#include "foundation/ini/IniFile.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Worker.h"

namespace {

class SystemClock final : public Clock
{
public:
    Milliseconds Now() const override { return Milliseconds(GetTickCount64()); }
    void Sleep(Milliseconds pause, const std::stop_token& stop) override { SleepUnlessStopped(stop, pause); }
};

} // namespace

PortAddress ConfiguredPortAddress()
{
    constexpr PortAddress kDefault;
    return {.port = IniGetInt(kSettings, kComPortKey, kDefault.port, GetProfilePath()),
            .baudRate = IniGetInt(kSettings, "BaudRate", kDefault.baudRate, GetProfilePath())};
}

BoxWire SystemWire(CComPort& port)
{
    static SystemClock clock;
    return {port, clock, ConfiguredPortAddress};
}
