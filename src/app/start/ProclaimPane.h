// The start screen's announcement pane: a browser control that shows one fixed page.
#pragma once

#include "platform/ActiveXControls.h"

class CProclaimPane
{
public:
    CProclaimPane(const CWindow& parent, int id) : m_parent(parent), m_id(id) {}

    void Navigate();
    void Show(bool show);
    void Resize();

private:
    const CWindow& m_parent;
    int m_id;
    CWebBrowser2 m_browser;
};
