// The real way to the box: a COM port, the system's clock, and "ComPort" and "BaudRate" of the settings.
#pragma once

#include "box/link/ComPort.h"

PortAddress ConfiguredPortAddress();

BoxWire SystemWire(CComPort& port);
