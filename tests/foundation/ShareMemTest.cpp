#include "foundation/link/ShareMem.h"
#include "platform/Process.h"
#include "platform/Wnd.h"
#include "tests/support/Installation.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace {

struct FrontEnd : CWnd
{
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DIAG_REQUEST)
            request = {ShareMemType(), FieldText(ShareMemPayload())};
        return CWnd::WindowProc(message, wParam, lParam);
    }

    std::pair<int, std::string> request;
};

} // namespace

TEST(ShareMem, ExchangesARequestAndAnAnswerWithAnotherProcess)
{
    ASSERT_TRUE(ShareMemMap());
    FrontEnd window;
    window.CreateEx(0, nullptr, WS_POPUP, {}, {});
    window.SetWindowText("KAVRO");

    const KernelHandle peer = StartProgram(BuildPath(L"tests\\foundation\\link_peer.exe"));
    ASSERT_TRUE(WaitUntil([&] { return window.request.first != 0; }));
    EXPECT_EQ(window.request, std::pair(6, std::string("hi")));
    EXPECT_EQ(ShareMemReply(17, ByteVector{0xFF}), 42);

    PostDiagnose(DIAG_CMD_CLOSE);
    DWORD exitCode = STILL_ACTIVE;
    WaitUntil([&] { return GetExitCodeProcess(peer.Get(), &exitCode) && exitCode != STILL_ACTIVE; });
    EXPECT_EQ(exitCode, 0U);
    ShareMemUnmap();
}

TEST(ShareMem, RefusesWhatDoesNotFit)
{
    EXPECT_EQ(ShareMemWrite(ByteVector(1)), -1);
    EXPECT_TRUE(ShareMemPayload().empty());

    ASSERT_TRUE(ShareMemMap());
    EXPECT_EQ(ShareMemWrite({}), -1);
    EXPECT_EQ(ShareMemReply(9, ByteVector(8189)), -1);
    EXPECT_FALSE(ShareMemHasData());
    EXPECT_EQ(ShareMemWrite(ByteVector(8188, 'x')), 0);
    EXPECT_EQ(ShareMemPacket().TotalLength(), 8192U);
    EXPECT_EQ(ShareMemPacket().ReplyType(), 9);
    ShareMemUnmap();
}
