// The simulated box's behaviour: bytes in, bytes out, and what it remembers. It shares no code with Kavro's own
// side of the protocol, so that a mistake there shows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class BoxModel
{
public:
    using Data = std::vector<std::uint8_t>;

    // Numbers only, so that all can be set by name; a switch is 0 or 1.
    struct Settings
    {
        int silent = 0;          // hears and answers nothing
        int ignoreMake = 0;      // the same for make selections alone
        int ignoreCommand = 0;   // the same for the command with this code
        int alreadySelected = 0; // refuses this many make selections, even after a reset
        int fault = 0;           // the hardware fault code
        int failPage = 0;        // never takes this page of a section or program, counted from 1

        int powerUp = 0; // announces itself once, as after being switched on

        // For the line rather than the box.
        int baud = 19200; // 0 for no pacing
        int gap = 0;      // milliseconds of silence in the middle of every reply
        int unplugAt = 0; // the port vanishes in place of the answer to this frame, counted from 1
    };

    // The areas in which the files of in-application programming are kept; the last two count on from there.
    static constexpr int kMainProgramArea = 1000, kExternalCodeArea = 1100, kNumberedFileArea = 1200;

    struct State
    {
        int make = 0;
        int area = 0;
        int resets = 0;
        // A frame that came whole with a wrong check byte, or whose length cannot be right: the sender's fault.
        std::vector<Data> refused;
        // One that stopped short, at a silence or where a new frame began: what a busy sender's stall leaves, or one
        // that gave up on a frame and sent it again. A box cannot tell the first from a length that is too long.
        std::vector<Data> cut;
        std::vector<Data> frames;    // all the others
        std::map<int, Data> flashed; // by area, once a section is complete
        Data program;                // the same for the program download
    };

    Settings settings;
    std::string identity = "kv26demo000000417";

    // Takes "name=value"; false for a name it does not know.
    bool Set(std::string_view assignment);
    const State& GetState() const { return m_state; }

    // The reply, when this byte completes a frame that gets one.
    Data Receive(std::uint8_t byte);
    // The line has gone quiet: half a frame is dropped, and a lone 0x55 is the call that wakes the program loader.
    Data Idle();
    // Whether the bytes so far are the start of a frame, rather than nothing or the loader's call.
    bool AwaitsRestOfFrame() const { return !m_input.empty() && !HoldsLoaderCall(); }

private:
    bool HoldsLoaderCall() const { return m_inLoader && m_input == Data{0x55}; }
    Data OnBoxFrameByte();
    Data OnLoaderFrameByte();
    Data Refuse();
    Data RefuseUnlessRestarted();
    Data Accept();

    Data OnShortFrame(const Data& frame);
    Data OnCommand(int command, const Data& data);
    Data OnLoaderCommand(int command, const Data& data);
    bool OnTransfer(int command, const Data& data, std::size_t pageSize, Data& target);
    Data OnIapCommand(int code, int argument);
    Data OnIapData(std::uint8_t byte);
    void Restart();

    State m_state;
    Data m_input;
    bool m_inLoader = false;
    bool m_greeted = false;
    int m_pagesDue = -1; // while no transfer is announced
    Data m_pages;

    struct Iap
    {
        int entry = 0; // the command that entered the loader; 0 outside it
        int erasedArea = 0;
        int update = 0; // the command that announced the data
        std::size_t bytesDue = 0;
    } m_iap;
};
