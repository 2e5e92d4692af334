// The diagnosis program's end of the link: its window, the shared block and the messages.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

using Data = std::vector<std::uint8_t>;
using Milliseconds = std::chrono::milliseconds;

// There is one, and it lasts as long as the process. Every wait ends the process when the front end says so or
// has gone, so the code above it reads as a plain sequence of questions and answers.
class Link
{
public:
    static constexpr UINT kRequest = WM_USER + 201;
    static constexpr UINT kShowNotice = WM_USER + 511;
    static constexpr UINT kCloseNotice = WM_USER + 512;

    // False when no front end is running.
    bool Open();
    void KeepTranscript(const std::filesystem::path& file);

    void AwaitStart();
    void Send(std::uint8_t type, const Data& payload, UINT message = kRequest);
    Data AwaitAnswer();
    void Pause(Milliseconds time);
    [[noreturn]] void ServeUntilClosed();

    const Data& BoxInfo() const { return m_boxInfo; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(WPARAM command);
    void OnAnswer();
    LRESULT OnCopyData(const COPYDATASTRUCT& data);

    LRESULT Signal(std::span<const std::uint8_t> packet, UINT message, WPARAM wParam);
    void ServeMessages(Milliseconds longest);
    void Note(const char* event, std::span<const std::uint8_t> bytes = {});

    HWND m_frontEnd = nullptr;
    std::span<std::uint8_t> m_block;
    std::optional<std::uint8_t> m_awaited; // the type of the request that was sent last
    std::deque<Data> m_answers;
    Data m_boxInfo;
    bool m_started = false;
    bool m_closed = false;
    std::ofstream m_transcript;
};
