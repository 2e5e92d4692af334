// The document's rows of live values, which get every frame before its page does.
#include "app/main/VelmiraDlg.h"
#include "document/VelmiraDoc.h"
#include "foundation/library/DiagnoseFiles.h"
#include "foundation/library/TextLookup.h"
#include "foundation/link/ShareMem.h"
#include "records/graph/DlgDsGraph.h"
#include "records/rows/DataStreamRows.h"
#include "records/running/RunRecorder.h"
#include "screens/activetest/ActiveTestRequest.h"

namespace {

std::vector<DataStreamItem> BuildRows(const StreamFrame& frame)
{
    const TextLibHandle names = SearchIdOpenFile(g_diagnoseFile.szDataStream);
    const TextLibHandle helps = SearchIdOpenFile(g_diagnoseFile.szHelpDataStream);

    std::vector<DataStreamItem> rows;
    for (const StreamValue& value : frame) {
        DataStreamItem& row = rows.emplace_back(MakeDataStreamRow(value));
        if (const auto name = GetTextPairFromStream(value.id, names)) {
            row.N = name->first;
            row.U = name->second;
        }
        if (const auto help = GetTextPairFromStream(value.id, helps))
            SetRangeAndHelp(row, help->first, help->second);
    }
    return rows;
}

} // namespace

void CVelmiraDlg::StoreDataForDrawGraph(bool newPage)
{
    StoreRows(ParseStreamFrame(ShareMemPayload()), newPage);
}

// An open graph goes on across the messages that interrupt a test, as long as the rows are the same ones, and
// while the main window is minimized.
void CVelmiraDlg::StoreActiveTestData(bool newPage)
{
    const StreamFrame frame = ParseActiveTestRequest(ShareMemPacket()).rows;
    StoreRows(frame, newPage && !(m_pDsGraphDlg->IsOpen() && HasSameIds(g_pDoc->m_pDsItems, frame)));
}

void CVelmiraDlg::StoreRows(const StreamFrame& frame, bool newPage)
{
    if (newPage) {
        g_pDoc->m_pDsItems = BuildRows(frame);
    } else {
        StoreFrame(g_pDoc->m_pDsItems, frame);
        m_pRecorder->AddFrame(g_pDoc->m_pDsItems, frame);
    }
    if (m_pDsGraphDlg->IsOpen())
        m_pDsGraphDlg->RefreshGraph(false);
}
