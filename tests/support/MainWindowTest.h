// The fixture for tests of the main window and its display items: the real window in this process, opened on a
// diagnosis that has just started. The box, the start screen and the diagnosis program are the test's to play.
#pragma once

#include "app/main/VelmiraDlg.h"
#include "tests/support/DiagnosisPeer.h"
#include "tests/support/Installation.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

class MainWindowTest : public testing::Test
{
protected:
    // A test that has to prepare something overrides this and calls Open itself.
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }
    void Open();
    void Close();

    // Writes a library of the chosen version, such as "TEXT" or "DSTREAM", in the current language.
    void WriteLibrary(const Path& name, const std::map<TextId, std::string>& texts) const;

    void Request(int type, Bytes payload = {});
    void RequestMenu(const std::vector<TextId>& ids, std::uint8_t flag = 0); // the title first
    // The answers since the last call, each as reply type and payload: "1: 00 02 00 02".
    std::vector<std::string> TakeAnswers();

    CWindow Control(int id) const { return window->GetDlgItem(id); }
    // As Windows does it, which also hides the windows that the main window owns and shows them again after.
    void Minimize(bool minimized) const;
    // As the user would: nothing happens on a button that is hidden or disabled.
    void Click(int id) const;
    // Presses IDOK or IDCANCEL in each of the next modal dialogs.
    static void AnswerDialogs(std::deque<int> buttons);
    static bool TakeQuitRequest();

    TestInstallation installation;
    std::optional<DiagnosisPeer> peer; // made by each start; gone at the first pause after a close command
    WindowPtr<CVelmiraDlg> window;

    // How the outside behaves. When a queue is empty, the step succeeds, and the start screen is cancelled.
    std::deque<bool> makeSelections, programStarts, vehicleChoices;
    std::deque<HResult> boxResets;
    int closeCommandsIgnored = 0;
    // What was asked of it, as in "make start 1000".
    std::string TakeSteps() { return std::exchange(m_steps, {}); }

private:
    RunSteps PlayedSteps();
    void NoteStep(const std::string& step) { m_steps += (m_steps.empty() ? "" : " ") + step; }

    std::string m_steps;
};
