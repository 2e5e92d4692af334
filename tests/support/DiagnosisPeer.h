// The diagnosis program's end of the link, inside the test's own process: it writes requests into the shared
// block and collects what the front end sends back.
#pragma once

#include "foundation/link/ShareMem.h"
#include "platform/Handle.h"
#include "platform/Wnd.h"

class DiagnosisPeer : public CWnd
{
public:
    struct Answer
    {
        int replyType = 0;
        ByteVector payload;
    };

    DiagnosisPeer(); // also maps the front end's side of the block

    void WriteRequest(int type, Bytes payload);

    std::vector<Answer> answers;
    std::vector<WPARAM> commands; // all but the answers
    std::function<void()> onAnswer;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    KernelHandle m_mapping;
    MappedView m_block;
};
