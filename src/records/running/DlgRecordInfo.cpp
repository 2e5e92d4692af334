/*
 * Asks for the vehicle's details, with the time already filled in, and keeps them in m_info. One
 * table pairs each control with a string there: OnInitDialog walks it to fill the edits, OnOK to
 * read them back.
 */
#include "records/running/DlgRecordInfo.h"

#include "platform/LocalTime.h"
#include "platform/Text.h"
#include "res/dialogs/RecordInfo.h"
#include "ui/textwindow/MessageBoxes.h"

namespace {

constexpr CRecordDialog::Button kButtons[] = {{IDOK, IDT_OK}, {IDCANCEL, IDT_CANCEL}};

// Needs as many entries as m_edits has elements, since OnInitDialog indexes both with one counter.
constexpr std::pair<int, std::string RunningTextInfo::*> kFields[] = {
    {IDC_RECORD_INFO_VIN, &RunningTextInfo::vin},
    {IDC_RECORD_INFO_ID, &RunningTextInfo::id},
    {IDC_RECORD_INFO_OWNER, &RunningTextInfo::owner},
    {IDC_RECORD_INFO_TIME, &RunningTextInfo::dateTime},
};

} // namespace

CDlgRecordInfo::CDlgRecordInfo(const CWindow* parent)
    : CRecordDialog(IDD_RECORD_INFO, IDT_PLEASE_ENTER, kButtons, parent)
{}

bool CDlgRecordInfo::OnInitDialog()
{
    CRecordDialog::OnInitDialog();
    const SYSTEMTIME now = LocalTime();
    // Nothing is padded: 7 March 2024, 09:05:02 gives "3/7/2024 9:5:2".
    m_info.dateTime = Format("%d/%d/%d %d:%d:%d", now.wMonth, now.wDay, now.wYear, now.wHour, now.wMinute, now.wSecond);
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        m_edits[i].SubclassDlgItem(kFields[i].first, *this);
        m_edits[i].SetWindowText(m_info.*kFields[i].second);
    }
    return true;
}

void CDlgRecordInfo::OnOK()
{
    for (const auto& [id, field] : kFields)
        m_info.*field = GetDlgItem(id).GetWindowText();
    // Blanks alone count as no id and keep the dialog open.
    if (!TrimText(m_info.id).empty())
        return EndDialog(IDOK);
    MessageBoxText(this, "Please input the Car ID.", "Info");
    GetDlgItem(IDC_RECORD_INFO_ID).SetFocus();
}
