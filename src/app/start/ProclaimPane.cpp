#include "app/start/ProclaimPane.h"

#include "app/Addresses.h"
#include "app/start/StartLayout.h"

void CProclaimPane::Navigate()
{
    if (!m_browser.HasWindow())
        m_browser.Create("1122", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, m_parent, m_id);
    m_browser.Navigate2(kAnnouncementUrl);
}

void CProclaimPane::Show(bool show)
{
    if (show && !m_browser.HasWindow()) {
        Navigate();
        Resize();
    }
    m_browser.SetVisible(show);
}

void CProclaimPane::Resize()
{
    m_browser.MoveWindow(StartLayout(m_parent.GetClientRect().Size()).Announcement());
}
