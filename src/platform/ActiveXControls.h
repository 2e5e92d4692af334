// The movie control and the web browser control. A result of false or nothing means that there is no
// control, or that it raised an error.
#pragma once

#include "platform/ActiveXHost.h"
#include "platform/File.h"

class CShockwaveFlash : public CActiveXHost
{
public:
    static constexpr const wchar_t* kClassId = L"{D27CDB6E-AE6D-11CF-96B8-444553540000}";
    static constexpr int kExactFit = 2; // a scale mode

    CShockwaveFlash() : CActiveXHost(kClassId) {}

    bool SetMovie(const Path& movie) { return Put(L"Movie", movie); }
    bool SetPlaying(bool playing) { return Put(L"Playing", playing); }
    bool SetScaleMode(int mode) { return Put(L"ScaleMode", mode); }
    bool Play() { return Call(L"Play"); }
    bool Stop() { return Call(L"Stop"); }
    bool GotoFrame(int frame) { return Call(L"GotoFrame", frame); }

    bool IsPlaying() { return Get(L"IsPlaying").value_or(0) != 0; }
    std::optional<int> CurrentFrame() { return Get(L"CurrentFrame"); }
    std::optional<int> GetFrameNum() { return Get(L"FrameNum"); }
    std::optional<int> GetTotalFrames() { return Get(L"TotalFrames"); }
};

class CWebBrowser2 : public CActiveXHost
{
public:
    CWebBrowser2() : CActiveXHost(L"{8856F961-340A-11D0-A96B-00C04FD705A2}") {}

    bool Navigate2(std::string_view url);
    bool SetMenuBar(bool shown) { return Put(L"MenuBar", shown); }
};
