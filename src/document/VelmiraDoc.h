// The data that several windows share. It belongs to the user-interface thread; a worker gets copies.
#pragma once

#include "document/BoxInfo.h"
#include "document/DataStreamItem.h"
#include "platform/File.h"
#include "platform/Gdi.h"

#include <array>
#include <memory>

constexpr COLORREF kGroundColor = RGB(241, 243, 249); // behind every dialog

class CVelmiraDoc
{
public:
    CVelmiraDoc();

    // The vehicle's display path and the menu entries chosen since, as in "SYM\V1\->Engine->Data".
    std::string GetMenuPathText() const;

    CFont m_fontText14; // the message windows
    CFont m_fontText14b;
    CFont m_fontText16; // the record and playback lists
    CBrush m_brBack{kGroundColor};

    BoxInfo m_boxInfo;
    Path m_szDiagExe; // the diagnosis program last started
    std::wstring m_strClientArg;

    std::vector<DataStreamItem> m_pDsItems; // the rows of the current page
    int m_nGraphFirstRow = 0;
    std::vector<int> m_anPlayItems; // the rows chosen for a playback

    std::string m_szCurPath;     // the selected vehicle's tree items, each followed by "\"
    std::string m_szVehicleName; // for report headers
    std::string m_szRecordBuf;   // the header text of a recording

    std::string m_szMenuTitle;
    std::array<std::string, 20> m_aszMenuPath;  // the entry chosen at each level
    std::array<std::string, 30> m_astrMenuPath; // what identifies the menu page at each level
    int m_nMenuPath = 0;                        // the number of valid levels
    bool m_bMenuPathNew = true;                 // a choice was made since the last menu page
};

std::unique_ptr<CVelmiraDoc> CreateGlobalDocument();

inline std::unique_ptr<CVelmiraDoc> g_pDoc = CreateGlobalDocument();
