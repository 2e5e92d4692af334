// Shows one page of the folder "HelpFile": its text lines and pictures from top to bottom.
#pragma once

#include "platform/Controls.h"
#include "platform/File.h"

// The topics of the current language: Chinese has its own, which Taiwan reads too, and the others read English.
Path HelpIndexPath();
// The index and its pages are written in the code page of the index's language. Their texts and the names of
// pages and pictures stay in it, and go from it straight to the screen and to the file system: the shown code
// page may lack some of their characters, as Big5 lacks the simplified ones.
unsigned HelpCodePage();
// A file of the help folder, named in the help's code page; empty for a name that would lead out of it.
Path HelpFilePath(std::string_view name);

class CHelpView : public CStatic
{
public:
    void SetPageName(std::string_view name) { m_szPageName = name; }
    void ResetScroll() { m_nFirstLine = m_nLineCount = 0; }

    // The owner scrolls by moving the first line between 0 and the count, which painting a page sets.
    int m_nFirstLine = 0;
    int m_nLineCount = 0;

protected:
    void OnPaint() override;

private:
    int RenderFile(CDC& dc, std::string_view page, int top) const;

    std::string m_szPageName;
    CFont m_fontPage{L"Arial", 18};
};
