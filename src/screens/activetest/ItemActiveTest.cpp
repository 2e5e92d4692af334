/*
 * Runs the page of an actuator test frame by frame. EnterPage clears what an earlier page left and
 * handles the first frame at once through FillFromRequest. UpdateFrame then does the same work for
 * each frame: it loads the captions, lays out the buttons once, fills the rows, fits the columns
 * and answers. A press sends nothing itself; it is kept in m_nSelected until UpdateFrame puts it
 * into an answer.
 */
#include "screens/activetest/ItemActiveTest.h"

#include "app/main/VelmiraDlg.h"
#include "document/DataStreamItem.h"
#include "foundation/library/DiagnoseFiles.h"
#include "foundation/library/TextLookup.h"
#include "foundation/link/ShareMem.h"
#include "platform/Unicode.h"
#include "res/TextIds.h"
#include "screens/PageHelp.h"
#include "ui/dialogs/RedrawProxy.h"

#include <algorithm>

namespace {

constexpr int kNarrowestColumn = 80;
constexpr int kColumnMargin = 20;

// English words are long for a button, so each gets a line.
std::string FormatCaption(const std::string& text)
{
    return GetCurLanguage() == LANGUAGE_EN ? ReplaceText(text, " ", "\n") : text;
}

TextPair NameAndUnit(TextId id, const TextLibHandle& names)
{
    if (const auto texts = GetTextPairFromStream(id, names))
        return *texts;
    // The four bytes of the id are shown from the highest down, so 0x00120A05 reads "0 12 a 5".
    return {Format("DS_ID: %x %x %x %x not found!", id >> 24, id >> 16 & 0xFF, id >> 8 & 0xFF, id & 0xFF), " "};
}

} // namespace

void CItemActiveTest::EnterPage()
{
    // With the ids forgotten, the first frame that has captions or rows looks up its texts again
    // instead of matching an earlier page.
    m_captionIds.clear();
    m_entries.clear();
    m_rowIds.clear();
    m_bButtonsLaidOut = false;
    m_nPageOffset = 0;
    m_nSelected.reset();
    m_widest = {};

    CItemLiveValues::EnterPage();
    m_pList->EnableRangeCheck(false);
    m_pOwner->ClearMeters();
    m_pOwner->ShowFlash({}, false, -1, FLASH_DATA_STREAM);

    if (const Path library = g_szSkinLib.Get(); !LibFileExists(library))
        return MainMessageBox(ToText(library) + " file Open failed!", "prompt", MB_ICONWARNING);

    m_szTitle = LoadText(IDT_ACTIVE_TEST_TITLE);
    const int width = m_pList->GetClientRect().Width();
    InsertColumns({width / 2, width / 4, width / 4});
    FillFromRequest();
}

void CItemActiveTest::UpdateFrame()
{
    const ActiveTestRequest request = ParseActiveTestRequest(ShareMemPacket());
    // Leaving here keeps m_nSelected, so a press waits for the next frame that is answered.
    if (request.tooManyRows)
        return;

    // This comes first because the button count and the paging below are taken from m_entries.
    LoadEntryTexts(request.captionIds);
    m_pOwner->SetMenuButtonCount(Paging().entryCount);
    if (!m_bButtonsLaidOut) {
        LayoutButtons();
        m_pOwner->InitButtonInfo(this);
    }
    FillRows(request.rows);
    AdjustColumns();
    // The exchange empties m_nSelected as the answer is built; otherwise every later frame would
    // report the same press again.
    ShareMemReply(SPT_ACTIVE_TEST, ActiveTestReply(std::exchange(m_nSelected, std::nullopt)));
}

void CItemActiveTest::LoadEntryTexts(const std::vector<TextId>& ids)
{
    if (std::exchange(m_captionIds, ids) == ids)
        return;
    const TextLibHandle texts = SearchIdOpenFile(g_diagnoseFile.szTextLib);
    m_entries.clear();
    for (const TextId id : ids) {
        const auto caption = GetTextFromStream(id, texts);
        // An entry without a text gets a blank caption and keeps its place, so that its index
        // still matches the request.
        m_entries.push_back({caption ? FormatCaption(*caption) : " ", GetSoundFromStream(id, texts)});
    }
}

void CItemActiveTest::LayoutButtons()
{
    const EntryPaging paging = Paging();
    m_bButtonsLaidOut = true;
    // Nine entries show six at a time, so the offset runs from 0 to 3. The clamp also brings back
    // an offset that MovePage has taken past either end.
    m_nPageOffset = std::clamp(m_nPageOffset, 0, paging.LastOffset());
    m_nVisibleEntries = 0;
    const auto add = [this](const ActiveTestEntry& entry, std::function<void()> command) {
        m_bar.GetButton(m_nVisibleEntries)->m_clickSound.SetSound(entry.sound);
        m_bar.SetEntry(m_bar.GetFirst() + m_nVisibleEntries++, {.caption = entry.caption, .command = command});
    };

    if (paging.IsNeeded())
        add({"<-"}, [this] { MovePage(-1); });
    // The lambda copies the entry number, which counts from the start of the request and not from
    // the first button shown.
    for (int entry = m_nPageOffset; entry < m_nPageOffset + paging.ShownCount(); ++entry)
        add(m_entries[entry], [this, entry] { SelectEntry(entry); });
    if (paging.IsNeeded())
        add({"->"}, [this] { MovePage(1); });

    // Only one of its entries ends a test, so that the diagnosis program can switch the actuator off first.
    m_pOwner->m_btnMenu.back().SetVisible(false);
    m_pOwner->m_btnMenu10.EnableWindow(false);
    m_pOwner->m_btnMenu10.SetVisible(true);
}

void CItemActiveTest::FillRows(const StreamFrame& frame)
{
    // Compared before the resize below, which would make the lengths equal. The comparison covers
    // order and count as well as the ids.
    const bool sameIds = std::ranges::equal(m_rowIds, frame, {}, {}, &StreamValue::id);
    const TextLibHandle names = sameIds ? nullptr : SearchIdOpenFile(g_diagnoseFile.szDataStream);
    m_rowIds.resize(frame.size());
    const CRedrawProxy noDrawing(*m_pList, false, true,
                                 std::ssize(frame) > GetRowCount() && m_pList->IsWindowVisible());

    // Rows are blanked, not removed: after a frame of 10 rows, one of 7 clears rows 7 to 9. The
    // list therefore never shrinks here.
    for (int row = 0; row < std::max<int>(std::ssize(frame), GetRowCount()); ++row) {
        const bool used = row < std::ssize(frame);
        if (row == GetRowCount())
            AddRow({});
        if (!sameIds) {
            const TextPair texts = used ? NameAndUnit(m_rowIds[row] = frame[row].id, names) : TextPair{};
            SetCell(row, NAME_COLUMN, texts.first);
            SetCell(row, UNIT_COLUMN, texts.second);
        }
        UpdateCell(row, VALUE_COLUMN, used ? frame[row].text : "");

        const DataStreamItem* const record = used ? GetRecord(row) : nullptr;
        UpdateGraphMark(row, record && IsChosen(*record));
    }
}

// Fitted to the widest text of the whole page, the columns do not twitch with every frame.
void CItemActiveTest::AdjustColumns()
{
    bool changed = false;
    for (const Column column : {VALUE_COLUMN, UNIT_COLUMN}) {
        // The maximum only grows until EnterPage resets it. A widest text of 50 gives the least
        // width, 80, and one of 90 gives 110.
        m_widest[column] = std::max(m_widest[column], GetWidestText(column));
        const int width = std::max(kNarrowestColumn, m_widest[column] + kColumnMargin);
        if (width != m_pList->GetColumnWidth(column)) {
            m_pList->SetColumnWidth(column, width);
            changed = true;
        }
    }
    if (changed)
        GiveRestToNames();
}

bool CItemActiveTest::OnCmdMsg(Command& command)
{
    static constexpr CommandRoute<CItemActiveTest> kRoutes[] = {
        {IDC_MAIN_MENU1, IDC_MAIN_MENU8, BN_CLICKED, &CItemActiveTest::OnBarButton},
        {IDC_MAIN_MENU10, BN_CLICKED, &CItemActiveTest::OnButton1},
        {IDC_MAIN_STREAM_LIST, NM_CLICK, &CItemActiveTest::OnClickList},
        {IDC_MAIN_STREAM_LIST, NM_DBLCLK, &CItemActiveTest::OnClickList},
    };
    return RouteCommand(*this, kRoutes, command) || CItemBase::OnCmdMsg(command);
}

// The buttons keep their layout when a later frame has fewer entries.
void CItemActiveTest::SelectEntry(int entry)
{
    if (entry < Paging().entryCount)
        m_nSelected = entry;
}

void CItemActiveTest::MovePage(int step)
{
    // The offset may leave its range here for a moment; LayoutButtons clamps it before it is used.
    m_nPageOffset += step;
    LayoutButtons();
    RefreshView();
}

void CItemActiveTest::OnButton1()
{
    if (Paging().IsNeeded())
        MovePage(-1);
    else
        SelectEntry(0);
}

void CItemActiveTest::OnBarCommand(int number)
{
    // With paging, 2 to 6 give entry 0 and 7 to 9 give 1 to 3. Without it, 2 to 5 give entry 0, 6
    // and 7 give 1 and 2, and 8 and 9 both give 3.
    SelectEntry(Paging().IsNeeded() ? std::max(number - 6, 0) : std::clamp(number - 5, 0, 3));
}

void CItemActiveTest::OnClickList(Command& command)
{
    const RowClick click = HitTest(command);
    command.result = click.row >= 0;
    if (DataStreamItem* const record = GetRecord(click.row); record && click.onIcon)
        ToggleGraphMark(click.row, *record);
}
