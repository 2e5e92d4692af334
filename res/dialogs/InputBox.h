#pragma once

#define IDD_INPUT_BOX 133

#define IDC_INPUT_EDIT 1045
#define IDC_INPUT_PROMPT 1046
