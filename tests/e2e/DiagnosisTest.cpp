/*
 * Runs one scripted diagnosis from launch to exit and checks each answer that comes back to the
 * diagnosis program. The test sends its pages through a single KavroDriver, which it hands to the
 * helpers for menus, text boxes and input boxes. StartAgain has to follow an ended diagnosis,
 * since it expects a reset box and no process but the front end. The transcript runs on over the
 * restarts, so the counts at the end cover the whole test.
 */
#include "res/dialogs/CarType.h"
#include "res/dialogs/InputBox.h"
#include "res/dialogs/Main.h"
#include "res/dialogs/TextWindow.h"
#include "tests/support/Hex.h"
#include "tests/support/KavroDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Names = std::vector<std::string>;

// The scooter's title, "Control unit" and "Trouble codes".
const ByteVector kMenu = Hex("0000 0000 0003 01000001 01000002 01000003 00");

void AnswerMenu(KavroDriver& kavro)
{
    kavro.Request(SPT_MENU_ID, kMenu);
    kavro.ChooseMenu("Trouble codes");
    // The title is not counted and entries start at 0, so "Trouble codes", the third id, answers
    // 0001.
    EXPECT_EQ(kavro.NextAnswer(), Answer(1, "0001 0001"));

    kavro.Request(SPT_MENU_ID, kMenu);
    kavro.ChooseMenu("Back");
    // Back is no entry of the list and answers FFFF where an entry gives its index.
    EXPECT_EQ(kavro.NextAnswer(), Answer(1, "FFFF 0000"));
}

void AnswerBoxes(KavroDriver& kavro)
{
    kavro.Request(SPT_NOBUTTONBOX_TEXT, Hex("'Wait' 00 'Reading the memory' 00"));
    // A box without buttons answers at once, with nothing clicked. Text boxes answer under type 0,
    // input boxes under the type of their request.
    EXPECT_EQ(kavro.NextAnswer(), Answer(0, "00"));
    EXPECT_FALSE(kavro.TextBox("Reading the memory")[IDC_TEXT_FIRST].IsWindowVisible());

    kavro.Request(SPT_MESSAGEBOX_TEXT, Hex("03 00 'Question' 00 'Is the engine warm?' 00"));
    const RemoteWindow question = kavro.TextBox("Is the engine warm?");
    EXPECT_EQ(question.Text(), "Question");
    EXPECT_EQ(question[IDC_TEXT_SECOND].Text(), "No");
    // With buttons on show, nothing may be answered until one is pressed.
    EXPECT_TRUE(kavro.TakeAnswers().empty());
    question[IDC_TEXT_SECOND].Click();
    EXPECT_EQ(kavro.NextAnswer(), Answer(0, "03"));
    question.AwaitHidden();
}

void AnswerInputs(KavroDriver& kavro)
{
    // The number box answers in four bytes, high byte first: 1750 is 0x06D6. The decimal box was
    // given '2' and returns -1.234 as -1.23; when cancelled it returns its preset 0.5, not the 7
    // that was typed.
    const struct
    {
        int type;
        std::string extras, typed;
        int button;
        const char* answer;
    } kCases[] = {
        {SPT_INPUTBOX_TEXT, "", "1750", IDOK, "000006D6"},
        {SPT_INPUTSTRING, "", "ab", IDOK, "'ab' 00"},
        {SPT_INPUT_NUMBER_EX, "'0.5' 00 '2' 00", "-1.234", IDOK, "FF00 '-1.23' 00"},
        {SPT_INPUT_NUMBER_EX, "'0.5' 00 '2' 00", "7", IDCANCEL, "FF00 '0.5' 00"},
        {SPT_INPUTSTRING_EX, "00", "X 1", IDOK, "FF00 'X 1' 00"},
    };
    for (const auto& input : kCases) {
        kavro.Request(input.type, Hex("'Title' 00 'Value:' 00" + input.extras));
        const RemoteWindow box = kavro.InputBox();
        EXPECT_EQ(box[IDC_INPUT_PROMPT].Text(), "Value:");
        box[IDC_INPUT_EDIT].Type(input.typed);
        box[input.button].Click();
        EXPECT_EQ(kavro.NextAnswer(), Answer(input.type, input.answer));
        box.AwaitHidden();
    }
}

void StartAgain(KavroDriver& kavro)
{
    // Vehicle.exe ends in its own time, so its absence is waited for. The make then goes from 0
    // after the reset to 3 once a version is chosen.
    EXPECT_TRUE(Eventually([&] { return kavro.Processes() == Names{"Kavro.exe"}; }));
    EXPECT_EQ(kavro.box.Make(), 0) << "the box was not reset";
    kavro.ChooseVersion();
    EXPECT_EQ(kavro.box.Make(), 3);
    AnswerMenu(kavro);
}

TEST(Diagnosis, IsServedFromStartUpToExit)
{
    KavroDriver kavro;
    kavro.StartScripted();
    EXPECT_EQ(kavro.box.Make(), 3);
    EXPECT_EQ(kavro.Main().Text(), "KAVRO");
    EXPECT_EQ(kavro.Processes(), (Names{"Kavro.exe", "Vehicle.exe"}));

    kavro.Request(SPT_DIAGNOSIC_RUNNING);
    // A box line is "box" and 44 groups of three characters, 135 in all.
    const auto isBoxInfo = [](const std::string& line) { return line.starts_with("box") && line.size() == 3 + 44 * 3; };
    EXPECT_EQ(std::ranges::count_if(kavro.Transcript(), isBoxInfo), 1);
    EXPECT_EQ(kavro.Transcript().back(), "start");

    AnswerMenu(kavro);
    AnswerBoxes(kavro);
    AnswerInputs(kavro);

    // The three ways to end a diagnosis: the close button, the restart button, and the program's own request.
    kavro.Stop();
    StartAgain(kavro);

    kavro.Main()[IDC_BUTTON_9].Click();
    kavro.TextBox("End this diagnosis")[IDC_TEXT_FIRST].Click();
    kavro.StartScreen();
    StartAgain(kavro);

    EXPECT_EQ(kavro.Request(SPT_EXIT_SHOW_WINDOW), 1);
    kavro.Exit();
    // One "close" for each of the three endings.
    EXPECT_EQ(std::ranges::count(kavro.Transcript(), "close"), 3);
    EXPECT_EQ(kavro.box.RefusedFrames(), 0);
}

} // namespace
