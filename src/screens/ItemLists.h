// What the pages with columns do alike to their lists.
#pragma once

#include "ui/controls/StreamListCtrl.h"

// What a cell needs beside its text, or the list cuts the text short with dots.
constexpr int kCellPadding = 12;

// A column's width from the settings; by default the sample's, in the lists' large font, plus the margin.
int GetColumnSetting(const CWindow& list, std::string_view key, std::wstring_view sample, int margin);

void SkinHeader(CStreamListCtrl& list); // once its columns are there
