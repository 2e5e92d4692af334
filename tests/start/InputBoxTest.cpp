#include "res/dialogs/InputBox.h"
#include "app/dialogs/DlgInputBox.h"
#include "tests/support/DiagnosisPeer.h"
#include "tests/support/Hex.h"
#include "tests/support/Installation.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace {

struct InputBox : testing::Test
{
    InputBox() { box.Create(); }

    void Ask(int type, const std::string& prompt = "Idle speed")
    {
        peer.WriteRequest(type, Hex("'Engine' 00 '" + prompt + "' 00 '1.5' 00 '2' 00"));
        box.LoadRequest();
        box.ShowWindow(SW_SHOW);
    }

    void Type(std::string_view keys) const
    {
        for (const char key : keys)
            box.GetDlgItem(IDC_INPUT_EDIT).SendMessage(WM_CHAR, key);
    }

    TestInstallation installation;
    DiagnosisPeer peer;
    CDlgInputBox box;
};

} // namespace

TEST_F(InputBox, AnswersEachTypeWithItsBytes)
{
    const std::string many(120, 'x');
    const struct
    {
        int type;
        std::string keys;
        int button;
        std::string answer;
    } cases[] = {
        {7, "12a3", IDOK, "0000007B"},
        {7, "5", IDCANCEL, "00000000"},
        {8, many, IDOK, "'" + many.substr(0, 49) + "' 00"},
        {8, "", IDCANCEL, "00"},
        {16, many, IDOK, "FF 00 '" + many.substr(0, 100) + "' 00"},
        {16, "X", IDCANCEL, "FF 00 00"},
        {15, ". -1-.2.3x4", IDOK, "FF 00 '-1.23' 00"},
        {15, "7", IDCANCEL, "FF 00 '1.5' 00"},
    };
    for (const auto& c : cases) {
        peer.answers.clear();
        Ask(c.type);
        Type(c.keys);
        box.SendMessage(WM_COMMAND, c.button);
        ASSERT_EQ(peer.answers.size(), 1U) << c.answer;
        EXPECT_EQ(peer.answers[0].replyType, c.type);
        EXPECT_EQ(peer.answers[0].payload, Hex(c.answer)) << c.answer;
        EXPECT_FALSE(box.IsWindowVisible());
    }
}

TEST_F(InputBox, StaysOpenOnWhatItCannotSendAndForTheNextRequest)
{
    Ask(7, "Enter the idle speed that is printed on the label under the seat, in revolutions per minute.");
    box.SendMessage(WM_COMMAND, IDOK);
    Type("4294967297");
    box.SendMessage(WM_COMMAND, IDOK);
    Screenshot("input");
    EXPECT_TRUE(peer.answers.empty());
    EXPECT_TRUE(box.IsWindowVisible());

    peer.onAnswer = [&] { Ask(8); };
    box.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(box.IsWindowVisible());
    EXPECT_TRUE(WaitUntil([&] { return GetFocus() == box.GetDlgItem(IDC_INPUT_EDIT).Handle(); }));
}

TEST_F(InputBox, EnterOnCancelDoesNotSendTheValue)
{
    Ask(7);
    Type("5");
    PumpMessages();
    const CWindow cancel = box.GetDlgItem(IDCANCEL);
    cancel.SetFocus();
    cancel.PostMessage(WM_KEYDOWN, VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !peer.answers.empty(); }));
    EXPECT_EQ(peer.answers[0].payload, Hex("00000000"));
}

TEST_F(InputBox, AnInsertedCharacterGoesInFrontOfTheSelection)
{
    Ask(8);
    Type("ad");
    box.GetDlgItem(IDC_INPUT_EDIT).SendMessage(EM_SETSEL, 1, 2);
    box.InsertCharAtCaret(L'b');
    Type("c");
    EXPECT_EQ(box.GetDlgItem(IDC_INPUT_EDIT).GetWindowText(), "abcd");
}
