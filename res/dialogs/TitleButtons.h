// The title buttons of the skinned dialogs.
#pragma once

#define IDC_TITLE_MINIMIZE 1197
#define IDC_TITLE_MAXIMIZE 1198
#define IDC_TITLE_CLOSE 1199
