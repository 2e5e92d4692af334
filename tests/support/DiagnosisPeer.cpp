#include "tests/support/DiagnosisPeer.h"

#include "tests/support/Hex.h"
#include "tests/support/PageRequests.h"

#include <algorithm>

DiagnosisPeer::DiagnosisPeer()
{
    ShareMemMap();
    m_mapping.Reset(OpenFileMappingW(FILE_MAP_WRITE, FALSE, kShareMemName));
    m_block.Reset(MapViewOfFile(m_mapping.Get(), FILE_MAP_WRITE, 0, 0, kDiagPacketSize));

    const WNDCLASSW windowClass{
        .lpfnWndProc = ::DefWindowProcW, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = kDiagnoseClass};
    RegisterClassW(&windowClass);
    CreateEx(0, kDiagnoseClass, WS_POPUP, {}, {});
}

void DiagnosisPeer::WriteRequest(int type, Bytes payload)
{
    std::ranges::copy(Slice(RequestPacket(type, payload), 0, kDiagPacketSize),
                      static_cast<std::uint8_t*>(m_block.Get()));
}

LRESULT DiagnosisPeer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_DIAG_COMMAND)
        return CWnd::WindowProc(message, wParam, lParam);
    if (wParam != DIAG_CMD_REPLY) {
        commands.push_back(wParam);
        return 0;
    }

    const DiagPacket packet({static_cast<const std::uint8_t*>(m_block.Get()), kDiagPacketSize});
    answers.push_back({packet.ReplyType(), Copy(packet.DeclaredPayload())});
    if (onAnswer)
        onAnswer();
    return 0;
}
