#include "platform/Download.h"
#include "tests/support/SimulatedBox.h"
#include "tests/upgrade/UpgradeTest.h"
#include "upgrade/server/ShortQueries.h"
#include "upgrade/server/WebPage.h"

namespace {

class Queries : public UpgradeTest
{
protected:
    Socket& Connected()
    {
        EXPECT_EQ(ConnectUpgradeServer(m_socket), hr::Ok);
        return m_socket;
    }

private:
    Socket m_socket;
};

TEST_F(Queries, EachNamesItsFolderEvenWhenTheReplyComesInPieces)
{
    server.Set("split=*");
    EXPECT_EQ(QueryBoxFirmwareUpgrade(Connected(), login).text, server.Url("/firmware"));
    EXPECT_EQ(QuerySoftwareUpgradeAlt(Connected(), login).text, server.Url("/packages"));
    EXPECT_EQ(QueryMotorUpgrade(Connected(), login).text, server.Url("/motor"));
    EXPECT_EQ(QueryHardUpgrade(FrameType::MotorQuery, Connected(), login).result, hr::Fail);
    EXPECT_EQ(server.Requests(),
              (Texts{"firmware BOX anna 1.0", "release BOX anna 1.0", "motor BOX anna 0.0", "motor BOX anna 0.0"}));
}

TEST_F(Queries, FailuresKeepTheirReason)
{
    EXPECT_EQ(QueryBoxFirmwareUpgrade(Connected(), {.userName = "anna"}).result, hr::NotAuthenticated);
    EXPECT_EQ(QueryMotorUpgrade(Connected(), {.userName = "anna"}).result, hr::Fail);
    server.Set("refuse=firmware\nword=");
    EXPECT_EQ(QueryBoxFirmwareUpgrade(Connected(), login).result, hr::Fail);
    server.Set("refuse=\ncorrupt=firmware");
    EXPECT_EQ(QueryBoxFirmwareUpgrade(Connected(), login).result, hr::Fail);
    server.Set("corrupt=\ncut=firmware");
    EXPECT_EQ(QueryBoxFirmwareUpgrade(Connected(), login).result, hr::Ok) << "a short reply is taken as it is";

    Socket closed;
    EXPECT_EQ(QueryBoxFirmwareUpgrade(closed, login).result, hr::InvalidArg);
    AppProfile().SetString(kSettings, "UPGIP", "127.0.2.1");
    EXPECT_EQ(ConnectUpgradeServer(closed), hr::Fail);
    EXPECT_EQ(DIVeridPcSWUpgQuery().result, hr::NetworkUnreachable);
}

TEST_F(Queries, ASilentServerEndsInATimeOut)
{
    server.Set("stall=*");
    Socket& socket = Connected();
    socket.SetTimeouts(kSendTimeout, std::chrono::milliseconds(200));
    PACKET_EX_MOTOR frame = BuildPacketEx(FrameType::VersionQuery, {});
    EXPECT_FALSE(ExchangeFrame(socket, frame));
}

TEST_F(Queries, TheVersionIsTakenWhateverTheHeader)
{
    server.PublishVersion(2, 13);
    EXPECT_EQ(QueryPcVersion(Connected()).text, "2.13");
    server.Set("corrupt=version");
    EXPECT_EQ(QueryPcVersion(Connected()).result, hr::Fail);
    EXPECT_EQ(DIVeridPcSWUpgQuery().newest, (Version{2, 13}));
    server.Set("version=1.5");
    EXPECT_EQ(DIVeridPcSWUpgQuery().result, hr::Unexpected);
}

TEST_F(Queries, ShortFramesAndNotices)
{
    const SimulatedBox box(7, {"identity=KV123456789012345"});
    AppProfile().SetInt(kSettings, "minor", 4);
    EXPECT_EQ(QueryShortHwUpgrade(Connected(), "code").text, server.Url("/firmware"));
    server.Set("refuse=short-software");
    EXPECT_EQ(QueryShortSwUpgrade(Connected(), "code").result, hr::Fail);
    EXPECT_EQ(NotifyShortHwUpgrade(Connected(), "code"), hr::Ok);
    EXPECT_EQ(NotifyShortSwUpgrade(Connected(), "code"), hr::Ok);
    EXPECT_EQ(SendUpgradeNotice(FrameType::FirmwareNotice, Connected(), login), hr::Ok);
    EXPECT_EQ(SendUpgradeNotice(FrameType::FirmwareQuery, Connected(), login), hr::Unexpected);

    for (const char* request :
         {"short-box KV123456789012345 code 1.0", "short-software KV123456789012345 code 1.4",
          "notice-25 KV123456789012345 code 1.0", "notice-24 KV123456789012345 code 1.4", "notice-39 BOX anna 22.0"})
        EXPECT_TRUE(WaitUntil([&] { return server.WasAsked(request); })) << request;
}

TEST_F(Queries, TheWebPageIsShownOnlyForAWebAddress)
{
    CWebBrowser2 browser;
    const CRect rect(0, 0, 200, 100);
    EXPECT_EQ(ShowWebPage(browser, server.Url("/page"), true, rect), WebPageResult::Failed);

    ASSERT_TRUE(browser.Create({}, WS_CHILD, {}, listener, 1));
    AppProfile().SetString(kSettings, "APURL", server.Url("/page"));
    ShowWebPage(browser, "", true, rect);
    EXPECT_EQ(browser.GetRectInParent(), rect);
    EXPECT_EQ(ShowWebPage(browser, "file:///C:/", true, rect), WebPageResult::Failed);
    EXPECT_TRUE(browser.GetRectInParent().IsEmpty());
}

} // namespace
