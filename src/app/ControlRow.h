// Controls of one size, each a step away from the one before.
#pragma once

#include "platform/Window.h"

struct ControlRow
{
    CRect first;
    CSize step;

    CRect operator[](int index) const { return first.Moved(index * step.cx, index * step.cy); }
};

template <class Controls>
void MoveControlRow(const Controls& controls, const ControlRow& row)
{
    int index = 0;
    for (const CWindow& control : controls)
        control.MoveWindow(row[index++]);
}
