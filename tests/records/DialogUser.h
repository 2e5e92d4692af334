// Operates the vehicle dialogs and their message boxes from another thread or process, as a user would.
#pragma once

#include "res/dialogs/TextWindow.h"
#include "res/dialogs/Vehicle.h"
#include "tests/support/RemoteWindow.h"

inline RemoteWindow AwaitVehicleDialog()
{
    // The two controls together identify the dialog.
    return AwaitDialog({IDC_VEHICLE_TELEPHONE, IDC_VEHICLE_PREVIOUS});
}

inline RemoteWindow AwaitHistoryDialog()
{
    return AwaitDialog({IDC_HISTORY_PRINT, IDC_HISTORY_DATE});
}

inline void AnswerBox(const std::string& words, int button = IDC_TEXT_FIRST)
{
    // A box with other words counts as not found, so the wait goes on until the expected one
    // shows.
    const RemoteWindow box = AwaitWindow("a box with \"" + words + '"', [&] {
        const RemoteWindow found = FindDialog({IDC_TEXT_VSCROLL, IDC_TEXT_LABEL});
        return found[IDC_TEXT_LABEL].Text().find(words) != std::string::npos ? found : RemoteWindow();
    });
    box[button].Click();
    // Otherwise the next call could find this same box again before it has gone.
    box.AwaitHidden();
}

inline void AwaitWritable(const RemoteWindow& edit)
{
    Eventually([&] { return !(edit.GetStyle() & ES_READONLY); });
}

// Up to the last OK.
inline RemoteWindow EnterNewVehicle(const std::string& vin, const std::string& owner)
{
    const RemoteWindow dialog = AwaitVehicleDialog();
    dialog[IDC_VEHICLE_VIN].Type(vin);
    dialog[IDOK].Click();
    AnswerBox("not on file");
    // The owner can be typed only after the new VIN is confirmed and the field stops being
    // read-only.
    AwaitWritable(dialog[IDC_VEHICLE_OWNER]);
    dialog[IDC_VEHICLE_OWNER].Type(owner);
    return dialog;
}
