/*
 * Plays a whole diagnosis session as a plain sequence of menus, boxes and pages. Diagnose connects
 * and then runs the main menu, whose entries name the member function to call; each of these
 * returns to the menu when its page is left. Pages with live values loop: compute the readings,
 * send them as one frame, act on the key that comes back, pause. The trouble codes, the ticked
 * values and the calibration are members, so a change made on one page shows on the others.
 */
#include "tools/vehicle/Scooter.h"

#include "demo/ScooterIds.h"
#include "tools/vehicle/LiveValues.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kFaultMoment = 8.4; // of the ride, which the freeze frame keeps

// A row either flips one switch or moves the idle by some steps. The way out does neither and is
// recognized by its caption.
struct ActuatorTest
{
    Id caption;
    bool Actuators::*toggled = nullptr;
    int idleSteps = 0;
};

// The page has no Back button of its own, so the way out comes first, where it is seen without paging.
constexpr ActuatorTest kTests[] = {
    {TEST_EXIT},
    {TEST_FAN, &Actuators::fan},
    {TEST_FUEL_PUMP, &Actuators::fuelPump},
    {TEST_INJECTOR, &Actuators::injector},
    {TEST_IGNITION, &Actuators::ignition},
    {TEST_WARNING_LAMP, &Actuators::warningLamp},
    {TEST_SENSOR_HEATER, &Actuators::sensorHeater},
    {.caption = TEST_IDLE_UP, .idleSteps = 5},
    {.caption = TEST_IDLE_DOWN, .idleSteps = -5},
};
// At 12 per step this is 300 either way, so an idle speed of 1700 can be moved between 1400 and
// 2000.
constexpr int kMostIdleSteps = 25;

std::string CodeText(Id code)
{
    char text[8];
    // The two upper bits of the 16 choose the letter and the other 14 are printed in hex: 0x0562
    // becomes P0562, 0xC100 becomes U0100.
    std::snprintf(text, sizeof text, "%c%04X", "PCBU"[code >> 14 & 3], code & 0x3FFF);
    return text;
}

// Keeps the order of the table, so the index the front end answers with can be used on the table
// directly.
template <class Table>
std::vector<Id> Captions(const Table& table)
{
    std::vector<Id> captions;
    for (const auto& row : table)
        captions.push_back(row.caption);
    return captions;
}

} // namespace

Scooter::Scooter(Link& link, Phrases phrases, Pace pace)
    : m_link(link), m_screen(link), m_say(std::move(phrases)), m_pace(pace), m_codes{{DTC_LOW_VOLTAGE, STATE_CURRENT},
                                                                                     {DTC_COOLANT_SENSOR, STATE_STORED},
                                                                                     {DTC_SENSOR_HEATER, STATE_STORED},
                                                                                     {DTC_WHEEL_SENSOR, STATE_STORED}},
      m_chosen(AllLiveValues().size())
{
    std::fill_n(m_chosen.begin(), 4, true);
}

void Scooter::Diagnose()
{
    static constexpr MenuEntry kEntries[] = {
        {MENU_IDENTIFICATION, &Scooter::ShowIdentification},
        {MENU_CODES, &Scooter::ShowAllCodes},
        {MENU_LIVE_DATA, &Scooter::ShowAllValues},
        {MENU_CHOOSE_VALUES, &Scooter::ShowChosenValues},
        {MENU_FREEZE_FRAME, &Scooter::ShowFreezeFrame},
        {MENU_ACTUATORS, &Scooter::TestActuators},
        {MENU_SERVICE, &Scooter::ShowServiceMenu},
        {EXTRA_ALL, &Scooter::ShowAllCodes},
        {EXTRA_CURRENT, &Scooter::ShowCurrentCodes},
        {EXTRA_STORED, &Scooter::ShowStoredCodes},
        {EXTRA_CLEAR, &Scooter::ClearCodes},
    };

    m_boxSerial = m_screen.Introduce();
    Work(m_say("Diagnosis"), m_say("Connecting"));
    // Back in the main menu leads to the question; answering no opens the menu again.
    do
        RunMenu(TITLE_MAIN, kEntries);
    while (!m_screen.Confirm(m_say("Diagnosis"), m_say("AskDisconnect")));
    m_screen.Leave();
}

void Scooter::RunMenu(Id title, std::span<const MenuEntry> entries)
{
    // The menu is sent anew after each action, and ends when nothing is chosen.
    while (const auto chosen = m_screen.Menu(title, Captions(entries)))
        (this->*entries[*chosen].action)();
}

void Scooter::Work(const std::string& title, const std::string& text)
{
    m_screen.Busy(title, text);
    // The box is not closed here; it stays until the caller shows something else.
    m_link.Pause(m_pace.work);
}

double Scooter::Seconds() const
{
    // A steady clock keeps the ride from jumping when the system time is changed.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

void Scooter::ShowIdentification()
{
    m_screen.Tell(m_say("Identification"),
                  m_say("IdentificationText", {m_frameNumber, m_workshop, m_boxSerial.empty() ? "-" : m_boxSerial}));
}

void Scooter::ShowAllCodes()
{
    m_screen.TroubleCodes(m_codes);
}

void Scooter::ShowCurrentCodes()
{
    ShowCodes(STATE_CURRENT);
}

void Scooter::ShowStoredCodes()
{
    ShowCodes(STATE_STORED);
}

void Scooter::ShowCodes(Id state)
{
    // Filters a copy, because the full list is still needed by the other pages.
    std::vector<CodeRow> codes = m_codes;
    std::erase_if(codes, [state](const CodeRow& row) { return row.state != state; });
    if (codes.empty())
        m_screen.Tell(m_say("Codes"), m_say("NoCodes"));
    else
        m_screen.TroubleCodes(codes);
}

void Scooter::ClearCodes()
{
    if (!m_screen.Confirm(m_say("Codes"), m_say("AskClear")))
        return;
    Work(m_say("Codes"), m_say("Clearing"));
    // Current codes survive the clearing, as their cause is still there, and the message that
    // follows lists them.
    std::erase_if(m_codes, [](const CodeRow& row) { return row.state == STATE_STORED; });
    m_screen.Tell(m_say("Codes"), m_say("Cleared", {CodeSummary()}));
}

std::string Scooter::CodeSummary() const
{
    std::string summary;
    for (const CodeRow& row : m_codes)
        summary += (summary.empty() ? "" : ", ") + CodeText(row.code);
    return summary;
}

void Scooter::ShowAllValues()
{
    ShowValues(AllLiveValues());
}

void Scooter::ShowChosenValues()
{
    const std::vector<Id> all = AllLiveValues();
    const auto chosen = m_screen.Select(all, m_chosen);
    if (!chosen)
        return;
    // Reached only with at least one tick, so Cancel keeps the earlier choice. The ticks and the
    // list of all values share their positions.
    m_chosen = *chosen;

    std::vector<Id> ids;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (m_chosen[i])
            ids.push_back(all[i]);
    }
    ShowValues(ids);
}

void Scooter::ShowFreezeFrame()
{
    // At 8.4 seconds the ride holds its widest throttle, so this page shows 80.0 for it.
    ShowValues({DS_BATTERY, DS_ENGINE_SPEED, DS_ROAD_SPEED, DS_THROTTLE, DS_LOAD, DS_COOLANT}, kFaultMoment);
}

void Scooter::ShowValues(const std::vector<Id>& ids, std::optional<double> frozenAt)
{
    // The pause sits in the loop's header, so it follows each frame but is skipped when the page
    // is left.
    for (;; m_link.Pause(m_pace.frame)) {
        // A frozen frame uses the default calibration, so changes to the stored one don't alter
        // it, and the fixed moment gives the same values in each frame.
        const Readings readings = frozenAt ? Ride(*frozenAt, {}) : Ride(Seconds(), m_calibration);
        std::vector<ValueRow> rows = ReadValues(ids, readings, m_say);
        rows.push_back({FrontEnd::kStripId, CodeSummary()});
        // The meters take the last two rows, so nothing may be added after them.
        for (const ValueRow& meter : ReadValues({DS_ENGINE_SPEED, DS_ROAD_SPEED}, readings, m_say))
            rows.push_back(meter);

        // A break leaves just the switch, so the values go on after a page of codes. The summary
        // is built again for each frame, and cleared codes vanish from the strip.
        switch (frozenAt ? m_screen.ExtendedStream(rows) : m_screen.Stream(rows)) {
        case StreamKey::None:
            break;
        case StreamKey::Back:
            return;
        case StreamKey::AllCodes:
            ShowAllCodes();
            break;
        case StreamKey::CurrentCodes:
            ShowCurrentCodes();
            break;
        case StreamKey::StoredCodes:
            ShowStoredCodes();
            break;
        case StreamKey::ClearCodes:
            ClearCodes();
            break;
        }
    }
}

void Scooter::TestActuators()
{
    const std::vector<Id> watched = {DS_ENGINE_SPEED, DS_BATTERY,      DS_FAN,           DS_FUEL_PUMP, DS_INJECTOR,
                                     DS_IGNITION,     DS_WARNING_LAMP, DS_SENSOR_HEATER, DS_IDLE_VALVE};
    // The overrides last from frame to frame and start from their defaults on each visit, so
    // leaving the page drops them.
    for (Actuators actuators;; m_link.Pause(m_pace.frame)) {
        const Readings readings = Idle(Seconds(), m_calibration, actuators);
        const auto pressed = m_screen.ActiveTest(Captions(kTests), ReadValues(watched, readings, m_say));
        if (!pressed)
            continue;

        const ActuatorTest& test = kTests[*pressed];
        if (test.caption == TEST_EXIT)
            return;
        if (test.toggled)
            actuators.*test.toggled = !(actuators.*test.toggled);
        // For a switch the step is 0 and changes nothing. At the limit a further step has no
        // effect: 25 + 5 stays 25.
        actuators.idleSteps = std::clamp(actuators.idleSteps + test.idleSteps, -kMostIdleSteps, kMostIdleSteps);
    }
}
