// Windows hands a thread the messages that others send to it before any input or paint. A sender that never
// pauses can so keep a window from ever seeing its user.
#pragma once

// The number of window procedures that this thread is inside of.
int HandlerDepth();

// For the very end of a handler of a sent message, which may destroy anything: when input is waiting, releases the
// sender with this result and delivers one message of it. Does nothing inside another handler, which may be
// tracking the mouse itself.
void ServeWaitingInput(long result);
