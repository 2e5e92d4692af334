// The service functions: what a mechanic writes to the control unit.
#include "tools/vehicle/Scooter.h"

#include "demo/ScooterIds.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kLowestIdle = 1500;
constexpr int kHighestIdle = 1900;
constexpr double kMostTrim = 15;
constexpr std::size_t kFrameNumberLength = 17;

} // namespace

void Scooter::ShowServiceMenu()
{
    static constexpr MenuEntry kEntries[] = {
        {MENU_IDLE_SPEED, &Scooter::SetIdleSpeed},       {MENU_CO_TRIM, &Scooter::TrimMixture},
        {MENU_FRAME_NUMBER, &Scooter::WriteFrameNumber}, {MENU_WORKSHOP, &Scooter::WriteWorkshopCode},
        {MENU_LEARN_THROTTLE, &Scooter::LearnThrottle},  {MENU_RESET_LEARNED, &Scooter::ResetLearnedValues},
        {MENU_CONNECTOR, &Scooter::ShowConnector},
    };
    RunMenu(MENU_SERVICE, kEntries);
}

void Scooter::SetIdleSpeed()
{
    const std::string title = m_say("IdleSpeed");
    const std::vector<std::string> limits = {std::to_string(kLowestIdle), std::to_string(kHighestIdle)};
    const int speed = m_screen.AskInteger(title, m_say("AskIdleSpeed", limits));
    if (speed == 0)
        return;
    if (speed < kLowestIdle || speed > kHighestIdle)
        return m_screen.Tell(title, m_say("OutOfRange", limits));
    m_calibration.idleSpeed = speed;
    m_screen.Tell(title, m_say("Stored", {std::to_string(speed)}));
}

void Scooter::TrimMixture()
{
    const std::string title = m_say("CoTrim");
    const std::vector<std::string> limits = {Decimal(-kMostTrim, 1), Decimal(kMostTrim, 1)};
    const std::string present = Decimal(m_calibration.coTrim, 1);
    const std::string text = m_screen.AskDecimal(title, m_say("AskCoTrim", limits), present, 1);
    if (text == present)
        return;
    const double trim = std::atof(text.c_str());
    if (std::abs(trim) > kMostTrim)
        return m_screen.Tell(title, m_say("OutOfRange", limits));
    m_calibration.coTrim = trim;
    m_screen.Tell(title, m_say("Stored", {Decimal(trim, 1)}));
}

void Scooter::WriteFrameNumber()
{
    const std::string title = m_say("FrameNumber");
    const std::string number = m_screen.AskText(title, m_say("AskFrameNumber"));
    if (number.empty())
        return;
    if (number.size() != kFrameNumberLength)
        return m_screen.Tell(title, m_say("BadFrameNumber"));
    m_frameNumber = number;
    m_screen.Tell(title, m_say("Stored", {number}));
}

void Scooter::WriteWorkshopCode()
{
    const std::string code = m_screen.AskShortText(m_say("Workshop"), m_say("AskWorkshop"));
    if (code.empty())
        return;
    m_workshop = code;
    m_screen.Tell(m_say("Workshop"), m_say("Stored", {code}));
}

void Scooter::LearnThrottle()
{
    const std::string title = m_say("Throttle");
    if (!m_screen.Confirm(title, m_say("AskThrottle")))
        return;
    m_screen.Countdown(title, m_say("LearningThrottle"));
    m_screen.Tell(title, m_say("ThrottleLearned"));
}

void Scooter::ResetLearnedValues()
{
    const std::string title = m_say("Learned");
    if (!m_screen.Confirm(title, m_say("AskReset")))
        return;
    m_screen.Notice(title, m_say("Resetting"), 2 * m_pace.work);
    m_calibration.learnedTrim = 0;
    m_screen.Tell(title, m_say("WasReset"));
}

void Scooter::ShowConnector()
{
    m_screen.Picture();
    m_screen.Tell(m_say("Connector"), m_say("ConnectorText"));
}
