// Commands and notifications of controls, and the tables that route them to member functions:
//
//     bool CDlgExample::OnCmdMsg(Command& command)
//     {
//         static constexpr CommandRoute<CDlgExample> kRoutes[] = {
//             {IDC_SAVE, BN_CLICKED, &CDlgExample::OnSave},                     // void OnSave()
//             {IDC_LIST, NM_DBLCLK, &CDlgExample::OnListDblClk},                // void OnListDblClk(Command&)
//             {IDC_MENU1, IDC_MENU9, BN_CLICKED, &CDlgExample::OnMenuButton},   // a range of ids
//         };
//         return RouteCommand(*this, kRoutes, command) || CDialog::OnCmdMsg(command);
//     }
#pragma once

#include <windows.h>

#include <span>
#include <type_traits>

// A WM_COMMAND or a WM_NOTIFY. Their codes do not overlap: those of WM_NOTIFY are negative.
struct Command
{
    int id = 0;
    UINT code = BN_CLICKED;
    NMHDR* notify = nullptr;
    LRESULT result = 0;

    // The record that this kind of notification comes with, such as NMITEMACTIVATE.
    template <class Record>
    Record& As() const
    {
        return *reinterpret_cast<Record*>(notify);
    }
};

class CCmdTarget
{
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // True when the command was handled.
    virtual bool OnCmdMsg(Command&) { return false; }
};

template <class Target>
struct CommandRoute
{
    using Plain = void (Target::*)();
    using Detailed = void (Target::*)(Command&);

    constexpr CommandRoute(int id, UINT on, Plain handler) : first(id), last(id), code(on), plain(handler) {}
    constexpr CommandRoute(int id, UINT on, Detailed handler) : CommandRoute(id, id, on, handler) {}
    constexpr CommandRoute(int firstId, int lastId, UINT on, Detailed handler)
        : first(firstId), last(lastId), code(on), detailed(handler)
    {}

    int first;
    int last;
    UINT code;
    Plain plain = nullptr;
    Detailed detailed = nullptr;
};

template <class Target>
bool RouteCommand(Target& target, std::type_identity_t<std::span<const CommandRoute<Target>>> routes, Command& command)
{
    for (const CommandRoute<Target>& route : routes) {
        if (command.id < route.first || command.id > route.last || command.code != route.code)
            continue;
        if (route.plain)
            (target.*route.plain)();
        else
            (target.*route.detailed)(command);
        return true;
    }
    return false;
}
