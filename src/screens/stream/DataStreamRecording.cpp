// Following the data-stream page over time: in a running text file, or in a running record.
#include "screens/stream/ItemDataStream.h"

#include "app/main/VelmiraDlg.h"
#include "document/VelmiraDoc.h"
#include "records/running/AppendToFile.h"
#include "records/running/DlgRecordInfo.h"
#include "records/running/RecordSlots.h"
#include "records/running/RunRecorder.h"
#include "screens/SavedReports.h"
#include "ui/textwindow/MessageBoxes.h"

bool CItemDataStream::StartRunningFile()
{
    CDlgRecordInfo dialog(m_pOwner);
    if (dialog.DoModal() != IDOK)
        return false;

    std::vector<RunningTextColumn> columns;
    for (int row = 0; row < m_pList->GetItemCount(); ++row)
        columns.push_back({m_pList->GetItemText(row, NAME_COLUMN), m_pList->GetItemText(row, UNIT_COLUMN)});
    CRunningText text;
    const std::string head =
        text.Head(dialog.GetInfo(), m_szTitle, {LoadText(IDT_COLUMN_NAME), LoadText(IDT_COLUMN_UNIT)}, columns);

    const std::optional<Path> file = SaveReportFile(RunningFilePrefix(dialog.GetInfo().id), ".txt", head);
    if (!file)
        return false;
    m_strRunningFile = *file;
    m_runningText = std::move(text);
    return AppendRunningRow(true);
}

bool CItemDataStream::AppendRunningRow(bool first)
{
    if (!first && !m_bRunningFile)
        return false;
    std::vector<std::string> values;
    for (int row = 0; row < m_pList->GetItemCount(); ++row)
        values.push_back(m_pList->GetItemText(row, VALUE_COLUMN));

    CRunningText text = m_runningText; // a line that was not written does not count
    if (!AppendToFile(m_strRunningFile, AsBytes(text.Line(GetTickCount(), values))))
        return false;
    m_runningText = std::move(text);
    return true;
}

bool CItemDataStream::FinishRunningFile()
{
    return m_bRunningFile && AppendToFile(m_strRunningFile, AsBytes(m_runningText.Summary(GetTickCount())));
}

bool CItemDataStream::StartRunningRecord(std::chrono::milliseconds buttonPause)
{
    if (!IsRecordSlotFree(g_nRecordSlot) && !FindFreeRecordSlot()) {
        AskWhenSlotsAreFull(*m_pOwner);
        return false;
    }
    g_pDoc->m_szRecordBuf = g_pDoc->GetMenuPathText();
    if (!m_pOwner->m_pRecorder->Start(g_nRecordSlot, g_pDoc->m_pDsItems, g_pDoc->m_szRecordBuf)) {
        ShowNoSaveFolder();
        return false;
    }

    for (int position = 0; position <= (m_bExtended ? 4 : 2); ++position)
        EnableButton(position, false);
    m_recordPause.Start(buttonPause, [this] {
        if (m_bExtended) {
            for (const int position : {1, 2, 4})
                EnableButton(position, true);
        } else {
            m_pOwner->GetDlgItem(IDC_MAIN_MENU2).EnableWindow(true);
        }
    });
    MessageBoxById(m_pOwner, IDT_RECORDING_STARTED);
    return true;
}
