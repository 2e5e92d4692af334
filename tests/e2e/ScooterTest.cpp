// One diagnosis of the sample scooter. This is also the tour that scripts/run plays where there is no display.
#include "platform/Text.h"
#include "res/dialogs/InputBox.h"
#include "res/dialogs/Main.h"
#include "res/dialogs/TextWindow.h"
#include "tests/support/KavroDriver.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace {

class Scooter : public testing::Test
{
protected:
    void Look(const char* name) { Screenshot(Format("%02d-%s", ++m_pictures, name)); }

    void Accept(const std::string& text, const char* picture = nullptr)
    {
        const RemoteWindow box = kavro.TextBox(text);
        if (picture)
            Look(picture);
        box[IDC_TEXT_FIRST].Click();
        box.AwaitHidden();
    }

    void Enter(const std::string& entry, const std::string& text, const char* picture = nullptr)
    {
        kavro.ChooseMenu(entry);
        const RemoteWindow box = kavro.InputBox();
        box[IDC_INPUT_EDIT].Type(text);
        if (picture)
            Look(picture);
        box[IDOK].Click();
    }

    void ServiceFunctions()
    {
        kavro.ChooseMenu("Service");
        Enter("Idle speed", "2500", "input");
        Accept("from 1500 to 1900");
        Enter("CO trim", "-2.5");
        Accept("stored -2.5");
        Enter("Frame number", "LQTC125F0R0000042");
        Accept("stored LQTC");
        Enter("Workshop code", "W-17");
        Accept("stored W-17");

        kavro.ChooseMenu("Reset learning");
        Accept("Reset the learned fuel trim?");
        Accept("Done.");
        kavro.ChooseMenu("Connector");
        Accept("under the seat");
        kavro.MenuButton("Idle speed");
        kavro.ChooseMenu("Back");

        kavro.ChooseMenu("Control unit");
        Accept("LQTC125F0R0000042\nWorkshop code: W-17", "control-unit");
    }

    KavroDriver kavro;

private:
    int m_pictures = 0;
};

TEST_F(Scooter, IsDiagnosedAndServiced)
{
    kavro.Launch();
    kavro.StartScreen();
    Look("start-screen");
    kavro.ChooseVersion();
    kavro.MenuButton("Live data");
    Look("menu");

    kavro.ChooseMenu("Clear");
    Accept("Clear the trouble codes?", "question");
    Accept("until it is repaired: P0562");
    ServiceFunctions();

    kavro.MenuButton("Live data");
    kavro.ChooseMenu("Back");
    Accept("Disconnect");
    kavro.Exit();
}

} // namespace
