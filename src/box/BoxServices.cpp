#include "box/BoxServices.h"

#include "box/commands/BoxEngine.h"
#include "box/link/SystemWire.h"
#include "platform/Text.h"

std::optional<std::string> GetHardWareID(const std::stop_token& stop)
{
    constexpr std::size_t kCharacters = 17; // the two bytes behind them are no text

    CComPort comPort;
    const std::optional<ByteVector> identity = BoxEngine(SystemWire(comPort), stop).ReadBoxIdentity();
    if (!identity)
        return std::nullopt;
    return UpperCase(FieldText(Slice(*identity, 0, kCharacters)));
}

HResult ResetBox(int port, int baudRate, const std::function<void()>& stepWaitBox)
{
    CComPort comPort;
    return BoxEngine(SystemWire(comPort), {}, stepWaitBox).ResetHardware(port, baudRate);
}

std::optional<int> SearchBoxComPort(int first, int last, int baudRate, const std::stop_token& stop)
{
    CComPort comPort;
    return BoxEngine(SystemWire(comPort), stop).SearchBoxPort(first, last, baudRate);
}
