// The link to the diagnosis program: the shared block, and the window messages that say whose turn it is.
// Nothing else touches the block. User-interface thread only.
#pragma once

#include "foundation/link/DiagPacket.h"

#include <windows.h>

constexpr wchar_t kShareMemName[] = L"gdShareDataFile";
constexpr wchar_t kDiagnoseClass[] = L"CDiagnoseClass";

constexpr UINT WM_DIAG_COMMAND = WM_USER + 200;  // to the diagnosis program; wParam is a DiagCommand
constexpr UINT WM_DIAG_REQUEST = WM_USER + 201;  // to us: a request is in the block
constexpr UINT WM_DIAG_SHOWBOX = WM_USER + 511;  // to us: title and text lie at payload offset wParam
constexpr UINT WM_DIAG_CLOSEBOX = WM_USER + 512; // to us

enum DiagCommand : WPARAM
{
    DIAG_CMD_REPLY = 0,
    DIAG_CMD_START = 0xFF02,
    DIAG_CMD_CLOSE = 0xFF03,
};

// Creates the block, or joins the one that exists.
bool ShareMemMap();
void ShareMemUnmap();
bool IsShareMemMapped();

// Views into the block, empty while it is not mapped. An answer overwrites the request, and the diagnosis
// program may have written its next request by the time the answer's call returns: read first, then answer.
DiagPacket ShareMemPacket();
Bytes ShareMemPayload();
int ShareMemType();
bool ShareMemHasData();

// Writes an answer and waits until the diagnosis program has handled it. The result is that program's, or -1
// without a block or for a payload outside 1 to 8188 bytes.
LRESULT ShareMemWrite(Bytes payload);
LRESULT ShareMemReply(int replyType, Bytes payload);

HWND FindDiagnoseWindow(); // null when no diagnosis program runs
LRESULT NotifyDiagnose(DiagCommand command = DIAG_CMD_REPLY);
bool PostDiagnose(DiagCommand command = DIAG_CMD_REPLY);
