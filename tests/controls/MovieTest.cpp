#include "platform/Unicode.h"
#include "tests/controls/Stage.h"
#include "tests/support/MovieStandIn.h"
#include "tools/movie/Record.h"
#include "ui/controls/FlashMovie.h"

using Texts = std::vector<std::string>;

TEST(Movie, WithoutAControlThereIsNoPane)
{
    Stage stage;
    CShockwaveFlash flash;
    EXPECT_FALSE(PlayFlashMovie(flash, stage, L"a.swf"));
    EXPECT_FALSE(GetWindow(stage.Handle(), GW_CHILD));
    EXPECT_FALSE(flash.Play() || flash.IsPlaying() || flash.GetTotalFrames());
}

TEST(Movie, PlaysAndRestartsInOnePane)
{
    const MovieStandIn player;
    const ScratchFolder folder;
    const Path movie = folder.Write(L"ролик.swf", "FWS one");
    const std::string load = "Movie=" + ToText(movie, CP_UTF8);
    Stage stage;
    CShockwaveFlash flash;

    EXPECT_FALSE(PlayFlashMovie(flash, stage, Path()));
    EXPECT_FALSE(flash.HasWindow()) << "no pane for a movie that is not named";
    EXPECT_TRUE(player.Calls().empty());
    ASSERT_TRUE(PlayFlashMovie(flash, stage, movie));
    EXPECT_EQ(player.Calls(), (Texts{load, "GotoFrame(0)", "Playing=true", "Play()"}));
    EXPECT_EQ(player.Movies(), Texts{"FWS one"});
    EXPECT_EQ(flash.GetRectInParent(), CRect(5, 40, 150, 150));
    EXPECT_EQ(flash.GetWindowText(), "MyFlashTimer");
    EXPECT_EQ(stage.GetDlgItem(kFlashControlId).Handle(), flash.Handle());
    EXPECT_TRUE(Stage::Shows(flash, {9, 9}, Stage::kLeft));

    const HWND pane = flash.Handle();
    player.Forget();
    ASSERT_TRUE(PlayFlashMovie(flash, stage, movie, {}, 7));
    EXPECT_EQ(flash.Handle(), pane);
    EXPECT_EQ(player.Calls(), (Texts{"Playing=false", load, "GotoFrame(0)", "Playing=true", "Play()", "GotoFrame(0)"}));

    EXPECT_TRUE(flash.SetScaleMode(CShockwaveFlash::kExactFit) && flash.GotoFrame(12) && flash.Stop());
    EXPECT_FALSE(flash.IsPlaying());
    EXPECT_EQ(flash.CurrentFrame(), 12);
    EXPECT_EQ(flash.GetTotalFrames(), movie_record::kTotalFrames);

    stage.DestroyWindow();
    EXPECT_FALSE(flash.HasWindow() || flash.Play());
}

TEST(Browser, HostsTheSystemsControl)
{
    Stage stage;
    CWebBrowser2 browser;
    ASSERT_TRUE(browser.Create("page", WS_CHILD | WS_VISIBLE, {0, 0, 200, 200}, stage, 1));
    EXPECT_TRUE(GetWindow(browser.Handle(), GW_CHILD));
    EXPECT_TRUE(browser.SetMenuBar(true));
    EXPECT_TRUE(browser.Navigate2("about:blank"));
    PumpMessages();
}
