/*
 * Gives one waiting input message its turn at the end of a sent message's outermost handler.
 */
#include "platform/BusyThread.h"

#include "platform/Wnd.h"

void ServeWaitingInput(long result)
{
    MSG message;
    if (HandlerDepth() != 1 || !PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT))
        return;
    // PeekMessageW has taken the message off the queue, so it is posted again for the message loop
    // to find.
    if (message.message == WM_QUIT)
        return PostQuitMessage(static_cast<int>(message.wParam));
    // Comes before the delivery, so the sender does not wait for the input's handler.
    ReplyMessage(result);
    DeliverMessage(message);
}
