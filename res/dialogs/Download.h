// The dialog that prepares the box before a diagnosis.
#pragma once

#define IDD_DOWNLOAD 134

#define IDC_DOWNLOAD_PROGRESS 1001
#define IDC_DOWNLOAD_STOP 1004
#define IDC_DOWNLOAD_DONE 1005 // a command without a control
#define IDC_DOWNLOAD_STATUS 1006
#define IDC_DOWNLOAD_NOTICE 1007
#define IDC_DOWNLOAD_WAIT 1157
