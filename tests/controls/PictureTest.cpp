#include "platform/Window.h"
#include "res/Pictures.h"
#include "tests/controls/SampleBmp.h"
#include "tests/support/Installation.h"
#include "ui/controls/PaletteBitmap.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

class Picture : public testing::Test
{
protected:
    bool Load(const SampleBmp& sample) { return picture.LoadBmpFile(folder.Write(L"a.bmp", AsText(sample.File()))); }

    ScratchFolder folder;
    CPaletteBitmap picture;
    CPaletteBitmap canvas{CBitmap::Compatible(CClientDC(CWindow()).Handle(), {40, 40})};
};

} // namespace

TEST_F(Picture, LoadsAndSaves)
{
    const SampleBmp samples[] = {
        {},
        {.height = -2, .pixels = {1, 1, 1, 1, 0, 0, 0, 0}},
        {.compression = BI_RLE8, .pixels = {4, 0, 0, 0, 4, 1, 0, 1}},
    };
    for (const SampleBmp& sample : samples) {
        ASSERT_TRUE(Load(sample));
        EXPECT_EQ(GetPaletteEntries(picture.GetPalette(), 0, 0, nullptr), 2u);
        EXPECT_EQ(picture.GetPixelColor(3, 0), kBlue);
        EXPECT_EQ(picture.GetPixelColor(3, 1), kRed);
    }
    EXPECT_FALSE(Load({.height = 3}));
    EXPECT_EQ(picture.GetSize(), CSize(4, 2)) << "a damaged file leaves the last picture";

    CPaletteBitmap again;
    ASSERT_TRUE(picture.SaveToFile(folder / L"b.bmp") && again.LoadBmpFile(folder / L"b.bmp"));
    EXPECT_EQ(again.GetPixelColor(0, 0), kBlue);
    File stream(folder / L"c.bmp", File::Mode::Create);
    EXPECT_TRUE(picture.WriteToFile(stream));
    EXPECT_EQ(ReadWholeFile(folder / L"c.bmp"), ReadWholeFile(folder / L"b.bmp"));
    ASSERT_TRUE(again.CopyBitmap(picture, CRect(0, 1, 4, 2), CRect(0, 0, 8, 8)));
    EXPECT_EQ(again.GetPixelColor(7, 0), kRed);

    EXPECT_TRUE(again.LoadResource(IDB_GAUGE_FULL));
    EXPECT_EQ(again.GetSize(), CSize(226, 92));
    EXPECT_FALSE(again.LoadResource(9999));
}

TEST_F(Picture, Draws)
{
    ASSERT_TRUE(Load({}));
    canvas.FillColor(kGreen);
    EXPECT_TRUE(canvas.DrawBitmapOn(5, 5, picture, kBlue));
    EXPECT_EQ(canvas.GetPixelColor(5, 5), kGreen);
    EXPECT_EQ(canvas.GetPixelColor(5, 6), kRed);
    EXPECT_TRUE(canvas.DrawTextOn("W", {0, 0, 40, 40}, 30, 0, kBlue, DT_CENTER));
    EXPECT_TRUE(canvas.DrawIconOn(0, 0, LoadResourceIcon(IDI_KAVRO)));

    CMemoryDC dc(nullptr, canvas.Get());
    EXPECT_TRUE(picture.DrawFit(dc, {0, 0, 40, 40}, kGreen));
    EXPECT_EQ(dc.GetPixel({17, 19}), kGreen);
    EXPECT_EQ(dc.GetPixel({18, 19}), kBlue);
    EXPECT_TRUE(picture.DrawTiled(dc, {0, 0, 10, 5}, kGreen));
    EXPECT_EQ(dc.GetPixel({9, 4}), kBlue);
    EXPECT_EQ(dc.GetPixel({9, 3}), kRed);
    EXPECT_EQ(dc.GetPixel({10, 4}), kGreen);
    EXPECT_FALSE(CPaletteBitmap().DrawStretched(dc, CRect(0, 0, 9, 9)));
}

TEST(FitPicture, CentresAndShrinks)
{
    const CRect target(10, 20, 70, 80);
    EXPECT_EQ(FitPicture({100, 50}, target), CRect({12, 36}, CSize(56, 28)));
    EXPECT_EQ(FitPicture({50, 100}, target), CRect({26, 22}, CSize(28, 56)));
    EXPECT_EQ(FitPicture({61, 61}, target), CRect({12, 22}, CSize(56, 56)));
    EXPECT_EQ(FitPicture({60, 60}, target), target);
    EXPECT_EQ(FitPicture({9, 9}, target), CRect({35, 45}, CSize(9, 9)));
}
