/*
 * Drives the choice of a vehicle through repeated presses of OK. Each press looks the VIN up
 * afresh and takes the path for a listed or a new vehicle, which either unlocks the fields for
 * another round or ends the dialog. There is no separate state variable: whether the VIN and the
 * owner are read-only tells how far the user has come. In current-VIN mode the fields are filled
 * once and OK just closes.
 */
#include "records/vehicles/DlgVehicleInfo.h"

#include "foundation/ini/ProfileText.h"
#include "platform/Text.h"
#include "records/vehicles/CurrentVin.h"
#include "records/vehicles/DlgVehicleHistory.h"
#include "records/vehicles/VehicleLabels.h"
#include "res/dialogs/Vehicle.h"
#include "ui/textwindow/MessageBoxes.h"

namespace {

struct FieldControls
{
    int label;
    int edit;
    std::size_t limit = kProfileValueLimit;
};

// Indexed by VehicleField, so the order must follow that enum. Entries without a third value take
// the general limit for a profile value.
constexpr FieldControls kFieldControls[VEHICLE_FIELD_COUNT] = {
    {IDC_VEHICLE_OWNER_LABEL, IDC_VEHICLE_OWNER},
    {IDC_VEHICLE_MAKE_LABEL, IDC_VEHICLE_MAKE},
    {IDC_VEHICLE_MODEL_LABEL, IDC_VEHICLE_MODEL},
    {IDC_VEHICLE_ADDRESS_LABEL, IDC_VEHICLE_ADDRESS},
    {IDC_VEHICLE_TELEPHONE_LABEL, IDC_VEHICLE_TELEPHONE, 50},
    {IDC_VEHICLE_INSURANCE_LABEL, IDC_VEHICLE_INSURANCE, 30},
    {IDC_VEHICLE_INSPECTION_LABEL, IDC_VEHICLE_INSPECTION, 30},
};

bool IsWritable(const CEdit& edit)
{
    return !(edit.GetStyle() & ES_READONLY);
}

} // namespace

CDlgVehicleInfo::CDlgVehicleInfo(bool currentVinMode, const CWindow* parent)
    : CVehicleForm(IDD_VEHICLE_INFO, parent), m_bCurrentVinMode(currentVinMode)
{}

bool CDlgVehicleInfo::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CDlgVehicleInfo> kRoutes[] = {
        {IDC_VEHICLE_PREVIOUS, BN_CLICKED, &CDlgVehicleInfo::OnPrevResults},
    };
    return RouteCommand(*this, kRoutes, command) || CVehicleForm::OnCmdMsg(command);
}

bool CDlgVehicleInfo::OnInitDialog()
{
    CVehicleForm::OnInitDialog();
    // The base has to run before this, since it attaches the title and makes the fonts.
    SetTitle(m_bCurrentVinMode ? IDT_CURRENT_VEHICLE_TITLE : IDT_ENTER_VEHICLE_TITLE);
    InitButton(m_btnPrevResults, IDC_VEHICLE_PREVIOUS, IDT_PREVIOUS_RESULTS);
    m_stRequired.SubclassDlgItem(IDC_VEHICLE_REQUIRED, *this);

    // The VIN is not part of VehicleData, so it is set up apart from the loop but through the same
    // steps.
    const auto initField = [this](Field& field, const FieldControls& controls, TextId caption) {
        InitLabel(field.label, controls.label, caption, ":");
        field.edit.SubclassDlgItem(controls.edit, *this);
        field.edit.SetFont(m_fontText.Get());
        field.edit.LimitText(controls.limit);
    };
    initField(m_vin, {IDC_VEHICLE_VIN_LABEL, IDC_VEHICLE_VIN, kVinLimit}, IDT_VEHICLE_VIN);
    for (int field = 0; field < VEHICLE_FIELD_COUNT; ++field)
        initField(m_fields[field], kFieldControls[field], kVehicleLabels[field]);

    // A current VIN that is not in the database shows with empty fields.
    if (m_bCurrentVinMode) {
        const std::string vin = GetCurrentVin();
        m_vin.edit.SetWindowText(vin);
        LoadFields(m_database.GetVehicle(vin).value_or(VehicleData()));
        LockVin();
    }
    return true;
}

void CDlgVehicleInfo::OnOK()
{
    // Nothing is read or saved in this mode.
    if (m_bCurrentVinMode)
        return EndDialog(IDOK);

    const std::string vin = TrimText(m_vin.edit.GetWindowText());
    // A refused VIN leaves the dialog open with the focus on it, and neither the database nor the
    // current VIN is touched.
    if (!vin.empty() && !IsValidVin(vin)) {
        MessageBoxById(this, IDT_VIN_REFUSED);
        m_vin.edit.SetFocus();
    } else if (const std::optional<VehicleData> stored = m_database.GetVehicle(vin)) {
        OnListedVehicle(vin, *stored);
    } else {
        OnNewVehicle(vin);
    }
}

void CDlgVehicleInfo::OnNewVehicle(const std::string& vin)
{
    // While the fields are locked, OK only asks. Any answer but No unlocks them and moves the
    // focus to the owner; No leaves them locked and returns to the VIN. With the fields unlocked,
    // OK adds the vehicle.
    if (!IsEditing()) {
        const std::string question = vin + ":\r\n  " + LoadText(IDT_ADD_VEHICLE_QUESTION);
        SetEditing(MessageBoxText(this, question, LoadText(IDT_MESSAGE_TITLE), BUTTONS_YES_NO) != RESULT_NO);
        (IsEditing() ? m_fields[VEHICLE_OWNER] : m_vin).edit.SetFocus();
    } else if (m_database.AddVehicle(vin, ReadFields())) {
        // Set only after the vehicle has been stored; a failed write keeps the dialog and the
        // entered data.
        SetCurrentVin(vin);
        EndDialog(IDOK);
    } else {
        MessageBoxById(this, IDT_VEHICLE_NOT_SAVED);
    }
}

void CDlgVehicleInfo::OnListedVehicle(const std::string& vin, const VehicleData& stored)
{
    SetCurrentVin(vin);
    // Read before LoadFields can overwrite the edits.
    const VehicleData entered = ReadFields();
    // An empty owner asks for the stored data, unless that is on show already and has no owner either.
    const bool wantsStored =
        entered[VEHICLE_OWNER].empty() && (IsWritable(m_vin.edit) || !stored[VEHICLE_OWNER].empty());
    // This must follow the test of the VIN's edit above, which tells a first OK from a later one.
    // It must also follow SetCurrentVin, because the history it offers opens for the current VIN.
    LockVin();
    SetEditing(true);

    // For a stored owner "Ann", a first OK with an empty owner loads the data. A second OK after a
    // correction saves it and stays open; without one it closes the dialog if the option is set.
    // Changes of case alone do not count as a correction.
    if (wantsStored)
        LoadFields(stored);
    else if (DifferingFields(entered, stored))
        MessageBoxById(this, m_database.UpdateVehicle(vin, entered, kAllVehicleFields) ? IDT_VEHICLE_UPDATED
                                                                                       : IDT_VEHICLE_NOT_SAVED);
    else if (m_nOptions & kCloseWhenUnchanged)
        EndDialog(IDOK);
}

void CDlgVehicleInfo::OnPrevResults()
{
    // The history dialog takes the current VIN in its constructor, so nothing is passed.
    CDlgVehicleHistory().DoModal();
}

VehicleData CDlgVehicleInfo::ReadFields() const
{
    VehicleData data;
    // Trimmed, so that blanks around a text neither make an owner count as entered nor count as a
    // correction.
    for (int field = 0; field < VEHICLE_FIELD_COUNT; ++field)
        data[field] = TrimText(m_fields[field].edit.GetWindowText());
    return data;
}

void CDlgVehicleInfo::LoadFields(const VehicleData& data)
{
    for (int field = 0; field < VEHICLE_FIELD_COUNT; ++field)
        m_fields[field].edit.SetWindowText(data[field]);
}

// The vehicle is settled, so its history can be offered.
void CDlgVehicleInfo::LockVin()
{
    m_vin.edit.SetReadOnly(true);
    m_btnPrevResults.EnableWindow(true);
    m_btnPrevResults.SetVisible(true);
}

bool CDlgVehicleInfo::IsEditing() const
{
    // The owner stands for all fields, since SetEditing switches them together.
    return IsWritable(m_fields[VEHICLE_OWNER].edit);
}

void CDlgVehicleInfo::SetEditing(bool editing)
{
    for (Field& field : m_fields)
        field.edit.SetReadOnly(!editing);
}

bool EnsureCurrentVin()
{
    if (HasCurrentVin())
        return true;
    CDlgVehicleInfo dialog(false);
    // Without this option OK on a listed vehicle would never end the dialog, and only a newly
    // added one could give IDOK.
    dialog.SetOptions(CDlgVehicleInfo::kCloseWhenUnchanged);
    return dialog.DoModal() == IDOK;
}
