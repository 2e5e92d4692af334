// The data-stream page: what a click on a row does.
#include "app/main/VelmiraDlg.h"
#include "document/DataStreamItem.h"
#include "foundation/library/TextLookup.h"
#include "foundation/paths/ProgramPaths.h"
#include "platform/Text.h"
#include "records/graph/DlgDsGraph.h"
#include "res/TextIds.h"
#include "screens/stream/ItemDataStream.h"

namespace {

// Empty when the map names no movie for the item.
std::string MovieNameOf(TextId id)
{
    const Profile map(ProgramPath(L"Car\\Motor\\DTCLIB\\DS2DTC.Map"));
    return TrimText(map.GetString(AppProfile().GetString(kSettings, "CarType", "0000"), Format("%08X", id)));
}

} // namespace

DataStreamItem* CItemDataStream::RecordOfRow(int row) const
{
    return row >= 0 && row < std::ssize(m_order.Items()) ? GetRecord(m_order.Items()[row]) : nullptr;
}

void CItemDataStream::OnClickList(Command& command)
{
    const RowClick click = HitTest(command);
    DataStreamItem* const record = RecordOfRow(click.row);
    if (!record)
        return;
    command.result = TRUE;
    if (click.onIcon)
        return ToggleGraphMark(click.row, *record);

    const bool movie = std::exchange(m_nLastHelpRow, click.row) == click.row && m_bMovieIsNext;
    m_bMovieIsNext = !movie;
    if (movie)
        ShowDataStreamHelp(*record);
    else
        ShowStdValueText(*record);
}

void CItemDataStream::OnItemChanged(Command& command)
{
    const auto& change = command.As<NMLISTVIEW>();
    const UINT before = change.uOldState & LVIS_STATEIMAGEMASK;
    const UINT now = change.uNewState & LVIS_STATEIMAGEMASK;
    DataStreamItem* const record = RecordOfRow(change.iItem);
    if (!record || !(change.uChanged & LVIF_STATE) || now == before)
        return;

    const bool chosen = now == INDEXTOSTATEIMAGEMASK(2);
    if (!chosen && (now != INDEXTOSTATEIMAGEMASK(1) || before == 0))
        return;
    SetChosen(*record, chosen);
    m_pOwner->m_pDsGraphDlg->RefreshGraph(true);
    command.result = TRUE;
}

void CItemDataStream::ClickFunc()
{
    m_bOrderChanged |= m_order.MoveToTop(m_pList->GetSelectedRow());
}

void CItemDataStream::ShowStdValueText(const DataStreamItem& record)
{
    m_pOwner->ShowFlash({}, false, -1, FLASH_ANY_OWNER);
    const CEdit& info = m_pOwner->GetInfoEdit();
    info.SetWindowText(FormatStdValueText(LoadText(IDT_STANDARD_RANGE), record.Min, record.Max, record.Help));
    info.SetWindowPos(HWND_TOP, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CItemDataStream::ShowDataStreamHelp(const DataStreamItem& record)
{
    ShowHelpMovie(*m_pOwner, MovieNameOf(record.ID), -1, FLASH_DATA_STREAM);
}

void CItemDataStream::ShowInfo()
{
    ShowPageHelp(*m_pOwner, IDT_HELP_DATA_STREAM);
}
