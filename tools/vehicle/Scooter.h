// The diagnosis of the sample scooter: its menus and what each entry does.
#pragma once

#include "tools/vehicle/Engine.h"
#include "tools/vehicle/FrontEnd.h"
#include "tools/vehicle/Phrases.h"

struct Pace
{
    Milliseconds frame; // between frames of live values
    Milliseconds work;  // that the control unit takes over a job
};

class Scooter
{
public:
    Scooter(Link& link, Phrases phrases, Pace pace);

    [[noreturn]] void Diagnose();

private:
    struct MenuEntry
    {
        Id caption;
        void (Scooter::*action)();
    };

    void RunMenu(Id title, std::span<const MenuEntry> entries);
    void Work(const std::string& title, const std::string& text);
    double Seconds() const;

    void ShowIdentification();
    void ShowAllCodes();
    void ShowCurrentCodes();
    void ShowStoredCodes();
    void ShowCodes(Id state);
    void ClearCodes();
    std::string CodeSummary() const;

    void ShowAllValues();
    void ShowChosenValues();
    void ShowFreezeFrame();
    void ShowValues(const std::vector<Id>& ids, std::optional<double> frozenAt = {});
    void TestActuators();

    void ShowServiceMenu();
    void SetIdleSpeed();
    void TrimMixture();
    void WriteFrameNumber();
    void WriteWorkshopCode();
    void LearnThrottle();
    void ResetLearnedValues();
    void ShowConnector();

    Link& m_link;
    FrontEnd m_screen;
    Phrases m_say;
    Pace m_pace;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();

    Calibration m_calibration;
    std::vector<CodeRow> m_codes;
    std::vector<bool> m_chosen; // of all live values
    std::string m_boxSerial;
    std::string m_frameNumber = "LQTC125F0R0004711";
    std::string m_workshop = "-";
};
