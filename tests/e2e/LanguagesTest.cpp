// Each of the ten languages, chosen in the settings dialog of one running program.
#include "foundation/language/LanguageFiles.h"
#include "foundation/library/TextLookup.h"
#include "platform/Text.h"
#include "platform/Unicode.h"
#include "res/dialogs/CarType.h"
#include "res/dialogs/Main.h"
#include "res/dialogs/Setting.h"
#include "res/dialogs/TextWindow.h"
#include "res/TextIds.h"
#include "tests/support/CodePage.h"
#include "tests/support/KavroDriver.h"
#include "tests/support/PageRequests.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// A text as the language's library has it, in UTF-8: read while that language is shown, so that nothing is lost.
std::string Wording(int language, TextId id)
{
    const ScopedCodePage shown(GetLangCodePage(language));
    // The expected wording comes from the staged product, not from the running installation. The
    // path is relative, so the test has to start in the folder that holds stage.
    const Path library = ComposeLangPath(BuildPath(L"stage\\product\\Config"), L"Skin", L".DAT", language);
    // The bytes are in the language's code page and have to be widened before the scoped page is
    // given back; window texts are compared in UTF-8.
    return ToText(ToWide(LoadText(id, library)), CP_UTF8);
}

TEST(Languages, EachIsSpokenAsSoonAsItIsChosen)
{
    std::vector<int> offered = GetLanguageList();
    // A row of the settings list is taken as an index into this vector, so both have to be in
    // ascending order.
    std::ranges::sort(offered);
    // A question seen twice means that one language shows another's text.
    std::set<std::string> questions;

    KavroDriver kavro;
    kavro.SetVehicleSetting("Scripted", 1);
    kavro.Launch();
    for (int row = std::ssize(offered) - 1; row >= 0; --row) {
        const int language = offered[row];
        const std::string name(GetLangSuffix(language));
        SCOPED_TRACE(name);

        kavro.StartScreen()[IDC_START_SETTING].Click();
        const RemoteWindow settings = AwaitDialog({IDC_SETTING_PORT, IDC_SETTING_LANGUAGE});
        Screenshot(name + "-before");
        // CB_SETCURSEL sends the dialog no CBN_SELCHANGE, so the choice counts only when OK is
        // pressed.
        settings[IDC_SETTING_LANGUAGE].SendMessage(CB_SETCURSEL, row);
        settings[IDOK].Click();
        // The new caption has to appear on the start screen without a restart.
        kavro.StartScreen()[IDC_START_SETTING].AwaitText(Wording(language, IDT_SETTING));
        Screenshot(name + "-start");

        kavro.ChooseVersion();
        kavro.Request(SPT_DATASTREAM_ID,
                      StreamPayload({{0x02000001, "1500"}, {0x02000003, "12.1"}, {1, "0"}, {2, "0"}}));
        kavro.MenuButton(Wording(language, IDT_BACK));
        Screenshot(name + "-live-data");

        kavro.Main()[IDC_BUTTON_EXIT].Click();
        const std::string question = Wording(language, IDT_STOP_QUESTION);
        const RemoteWindow box = kavro.TextBox(question);
        EXPECT_TRUE(questions.insert(question).second) << "not translated";
        Screenshot(name + "-question");
        // Agreeing ends the diagnosis and brings back the start screen, where the next round
        // begins.
        box[IDC_TEXT_FIRST].Click();
    }
    kavro.Exit();
}

} // namespace
