#pragma once

#define IDD_MESSAGE_WINDOW 132

#define IDC_MESSAGE_TEXT 1061
