#include "app/main/BoxRequests.h"
#include "app/BuildDate.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

namespace {

TEST(BoxRequests, LongTextsAreCutWithoutLosingTheNextField)
{
    const ByteVector payload = ByteWriter().Text(std::string(200, 't')).Text(std::string(600, 'x')).Data();
    const BoxRequest request = ParseBusyBoxRequest(payload);
    EXPECT_EQ(request.title, std::string(127, 't'));
    EXPECT_EQ(request.text, std::string(511, 'x'));
}

TEST(BoxRequests, AQuestionHasButtonsAndMayHaveASound)
{
    const BoxRequest request = ParseMessageBoxRequest(Hex("03 77 'Codes' 00 'Clear?---soundPath:ask.wav' 00"));
    EXPECT_EQ(request.buttonSet, 3);
    EXPECT_EQ(request.title, "Codes");
    EXPECT_EQ(request.text, "Clear?");
    EXPECT_EQ(request.sound, "ask.wav");
}

TEST(BoxRequests, WhatLiesBeyondTheBlockIsNotRead)
{
    EXPECT_EQ(ParseNoticeRequest(Hex("00 00 'Title' 00 'cut o'"), 2).text, "cut o");
    EXPECT_EQ(ParseNoticeRequest(Hex("'Title' 00"), SIZE_MAX).title, "");
    EXPECT_EQ(ParseMessageBoxRequest({}).title, "");
}

TEST(BuildDate, PacksMonthDayAndYear)
{
    EXPECT_EQ(ParseBuildDate("Aug 27 2010"), (800u | 27 | 2010000) << 16 | 1);
    EXPECT_EQ(ParseBuildDate("Jan  5 2026"), (100u | 5 | 2026000) << 16 | 1);
    EXPECT_EQ(ParseBuildDate(""), 1300u << 16 | 1);
}

} // namespace
