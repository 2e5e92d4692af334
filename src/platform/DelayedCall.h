// Runs an action once, after a pause, from the message loop of the thread that asked. It is dropped with its owner.
#pragma once

#include "platform/Wnd.h"

#include <chrono>

class DelayedCall : private CWnd
{
public:
    // Replaces an action that is still waiting.
    void Start(std::chrono::milliseconds pause, std::function<void()> action)
    {
        m_action = std::move(action);
        if (HasWindow() || CreateEx(0, nullptr, 0, {}, CWindow(HWND_MESSAGE)))
            SetTimer(1, static_cast<UINT>(pause.count()));
    }

private:
    void OnTimer(UINT_PTR id) override
    {
        KillTimer(id);
        if (const auto action = std::exchange(m_action, nullptr))
            action();
    }

    std::function<void()> m_action;
};
