/*
 * Runs the recording and playback windows end to end in a real main window. Frames of live data
 * arrive through SendFrame, the recorder writes them to a numbered slot folder as a log and one
 * ds_ file per row, and the list, graph and print tests read them back. Tests that need no live
 * data write the files directly with WriteRecord or CRunRecordFile. The rows to play are shared
 * through g_pDoc and have to be chosen before a playback window loads its record.
 */
#include "app/VehicleChoice.h"
#include "document/VelmiraDoc.h"
#include "platform/Text.h"
#include "records/graph/GraphDrawing.h"
#include "records/reports/PrintThreads.h"
#include "records/running/DlgDsPlayGraph.h"
#include "records/running/DlgDsPlayList.h"
#include "records/running/DlgRunRecordItems.h"
#include "records/running/DlgRunRecordList.h"
#include "records/running/RecordSlots.h"
#include "records/running/RunRecorder.h"
#include "records/running/RunRecordFile.h"
#include "res/dialogs/PlayGraph.h"
#include "res/dialogs/PlayList.h"
#include "res/dialogs/RecordInfo.h"
#include "res/dialogs/RecordItems.h"
#include "res/dialogs/RecordList.h"
#include "res/dialogs/StreamSelect.h"
#include "screens/record/ItemRunRecord.h"
#include "screens/select/DlgDsSelect.h"
#include "screens/stream/ItemDataStream.h"
#include "tests/support/FilePrinter.h"
#include "tests/support/Hex.h"
#include "tests/support/MainWindowTest.h"
#include "tests/support/PageRequests.h"
#include "tests/support/RemoteWindow.h"
#include "ui/textwindow/DlgShowTextInfo.h"

#include <algorithm>
#include <numeric>

using namespace std::literals;

namespace {

// The static cast is unchecked, so the id has to belong to a control that the program wrapped in a
// CListCtrl; any other object would be misread.
CListCtrl& ListOf(const CWindow& dialog, int id)
{
    return *static_cast<CListCtrl*>(CWnd::FromHandle(dialog.GetDlgItem(id).Handle()));
}

// Sends the command to the dialog itself and returns when it has been handled. The button isn't
// involved, so this reaches the dialog even while it is hidden.
void Press(const CWindow& dialog, int id)
{
    dialog.SendMessage(WM_COMMAND, id);
}

std::string Raw(std::string_view hex)
{
    return std::string(AsText(Hex(hex)));
}

// Writes just the log of a slot, with the row count it claims but no row files. A failed assertion
// leaves this helper alone, and the calling test goes on.
void WriteRecord(int slot, const std::string& menuPath = "SYM\\->Engine", int rows = 0)
{
    ASSERT_TRUE(CRunRecordFile::Log(RecordSlotFolder(slot)).CreateRecordFile({"2007.3.5 14:7:9", menuPath, rows, 0}));
}

struct Record : MainWindowTest
{
    // Globals outlive a test, so the slot is reset here. The s suffix keeps the zero byte that
    // parts name from unit in the library texts; a plain literal would end there.
    void SetUp() override
    {
        Open();
        g_nRecordSlot = 0;
        g_pDoc->m_szCurPath = "SYM\\V1\\";
        WriteLibrary(L"DSTREAM", {{1, "Battery voltage\0V"s}, {2, "Fan\0 "s}, {3, "Engine speed\0rpm"s}});
    }

    CItemDataStream& Page() const { return *static_cast<CItemDataStream*>(window->m_pItemDataStream); }
    // Climbs by quarters from 12.00 to 24.25 and starts over after 50 frames. Quarters are exact
    // both as floats and with two decimals, so tests may compare the values for equality.
    static float Volts(int frame) { return 12 + static_cast<float>(frame % 50) / 4; }

    // The last two values are the meters'.
    void SendFrame(int frame, TextId firstId = 1)
    {
        // Frame 1 sends 12.25, OFF and 1010. The '@' in ON@2 is also the end mark in row files,
        // where it has to turn up as a space. A different firstId makes the frame belong to
        // another page with as many rows.
        Request(SPT_DATASTREAM_ID, StreamPayload({{firstId, Format("%.2f", Volts(frame))},
                                                  {2, frame % 2 ? "OFF" : "ON@2"},
                                                  {3, std::to_string(1000 + 10 * frame)},
                                                  {4, "0"},
                                                  {5, "0"}}));
    }

    // The frame sent first fills the page and isn't part of the recording. The answer is lined up
    // before the call, since the dialog it is for opens inside that call.
    void StartRecording()
    {
        SendFrame(0);
        AnswerDialogs({IDCANCEL});
        ASSERT_TRUE(Page().StartRunningRecord());
    }

    void RecordFrames(int count)
    {
        StartRecording();
        for (int frame = 0; frame < count; ++frame)
            SendFrame(frame);
        const CRunRecordFile last = CRunRecordFile::Row(RecordSlotFolder(g_nRecordSlot), 4);
        // The recorder writes in the background and in blocks of 20 frames, so the test waits
        // until the last row has four bytes per sample of the whole blocks: 40 frames give 40 / 20
        // * 80 = 160. A count that isn't a multiple of 20 leaves its remainder out.
        ASSERT_TRUE(WaitUntil([&] { return last.GetDataLength() == count / 20 * 80; }));
    }

    CDlgRunRecordItems& ShowItems(int slot) const
    {
        CDlgRunRecordItems& items = *window->m_pRunRecordItemsDlg;
        items.m_nSlot = slot;
        items.LoadRunRecord();
        items.SetVisible(true);
        return items;
    }
};

} // namespace

TEST_F(Record, WritesWholeBlocksOfItsOwnPageIntoAFreeSlot)
{
    WriteRecord(1);
    g_nRecordSlot = 1;
    StartRecording();
    std::string floats, texts;
    // Of 45 frames the first 40 fill two blocks; the last five don't make a block and aren't
    // expected on disk.
    for (int frame = 0; frame < 45; ++frame) {
        if (frame == 10) { // another page with as many rows comes between
            RequestMenu({1, 2});
            // Frames 900 and 901 carry another id and 902 the recorded page's again, yet none of
            // the three is expected in the files.
            SendFrame(900, 9);
            SendFrame(901, 9);
            RequestMenu({1, 2});
            SendFrame(902);
        }
        SendFrame(frame);
        if (const float volts = Volts(frame); frame < 40) {
            floats.append(reinterpret_cast<const char*>(&volts), sizeof volts);
            texts += frame % 2 ? "OFF@" : "ON 2@";
        }
    }
    Close(); // which waits for the blocks that are still on their way

    EXPECT_EQ(CRunRecordFile::Log(RecordSlotFolder(1)).ReadLogHeader().value().text2, "SYM\\->Engine");
    const std::string log = installation.Read(L"Running_Record\\2\\log");
    // The time before the first '@' varies, so the comparison starts there. After the path come
    // the row count 5 and a zero.
    EXPECT_EQ(log.substr(log.find('@')), Raw("'@SYM\\V1\\@' 05 00 00 00 00 00 00 00"));
    EXPECT_EQ(std::ranges::count(log, '.') + std::ranges::count(log, ':'), 4);
    EXPECT_EQ(installation.Read(L"Running_Record\\2\\ds_0"),
              Raw("'Battery voltage@V@' 01 00 00 00 03 00 00 00") + floats);
    EXPECT_EQ(installation.Read(L"Running_Record\\2\\ds_1"), Raw("'Fan@ @' 00 00 00 00 00 00 00 00") + texts);
}

TEST_F(Record, PlaysBackAsLists)
{
    RecordFrames(40);
    CDlgRunRecordItems& items = ShowItems(1);
    CDlgDsPlayList& play = *window->m_pPlayListDlg;
    Press(items, IDOK);
    EXPECT_FALSE(play.IsWindowVisible());
    for (const int row : {0, 1, 2})
        ListOf(items, IDC_RECORD_ITEMS_LIST).SetCheck(row, true);
    Screenshot("record-items");
    Press(items, IDOK);
    ASSERT_TRUE(play.IsWindowVisible() && play.LoadRecord());
    Screenshot("play-list");

    const CListCtrl& left = ListOf(play, IDC_PLAY_LIST_VALUES1);
    const CListCtrl& right = ListOf(play, IDC_PLAY_LIST_VALUES2);
    ASSERT_EQ(left.GetItemCount(), 40);
    for (int line = 0; line < 40; ++line) {
        EXPECT_EQ(left.GetItemText(line, 0), Format("%05d:  %.2f", line + 1, Volts(line)));
        EXPECT_EQ(right.GetItemText(line, 0), Format("%05d:  %s", line + 1, line % 2 ? "OFF" : "ON 2"));
    }
    Press(play, IDC_PLAY_LIST_DOWN);
    EXPECT_EQ(right.GetTopIndex(), left.GetCountPerPage());

    Press(play, IDC_PLAY_LIST_RIGHT);
    Press(play, IDC_PLAY_LIST_RIGHT);
    EXPECT_EQ(left.GetItemText(1, 0), "00002:  1010");
    EXPECT_EQ(play.GetDlgItem(IDC_PLAY_LIST_NAME1).GetWindowText(), "Engine speed\r\nrpm");
    EXPECT_EQ(right.GetItemCount(), 0);
    EXPECT_FALSE(play.GetDlgItem(IDC_PLAY_LIST_RIGHT).IsWindowEnabled());
    Press(play, IDC_PLAY_LIST_MODE);
    EXPECT_EQ(left.GetWindowRect().Width(), 235);

    window->ResetMainWindow();
    EXPECT_FALSE(play.IsWindowVisible() || items.IsWindowVisible());
}

TEST_F(Record, PlaysBackAsGraphs)
{
    RecordFrames(100);
    CDlgRunRecordItems& items = ShowItems(1);
    Press(items, IDC_RECORD_ITEMS_CHART);
    ListOf(items, IDC_RECORD_ITEMS_LIST).SetCheck(0, true);
    // The chart list leaves out the text row Fan, so its second line stands for item 2.
    ListOf(items, IDC_RECORD_ITEMS_LIST).SelectRow(1);
    Press(items, IDOK);
    EXPECT_EQ(g_pDoc->m_anPlayItems, (std::vector{0, 2}));

    CDlgDsPlayGraph& play = *window->m_pPlayGraphDlg;
    ASSERT_TRUE(play.IsWindowVisible() && play.LoadRecord());
    Screenshot("play-graph");
    std::vector<float> volts;
    for (int frame = 0; frame < 100; ++frame)
        volts.push_back(Volts(frame));
    EXPECT_EQ(play.GetShownSamples(play.GetChannels().at(0)), volts);

    // The speed's scale starts at 1000, one grid row above the axis, and each sample takes a pixel.
    Press(play, IDC_PLAY_GRAPH_MODE);
    Screenshot("play-graphs");
    CMemoryDC dc(nullptr, CSize(250, 240));
    play.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Handle()));
    EXPECT_EQ(dc.GetPixel({46, 212}), kGraphCurve);
    // The curve starts at x = 46 and its 100 samples take a pixel each, so column 147 lies past
    // its end.
    for (int y = 140; y < 220; ++y)
        EXPECT_NE(dc.GetPixel({147, y}), kGraphCurve);

    Press(play, IDC_PLAY_GRAPH_LEFT);
    const float first = play.GetShownSamples(play.GetChannels().at(1)).at(0);
    // Either a step of one sample, 1000 + 10 * 1, or one of ten, 1000 + 10 * 10, is accepted.
    EXPECT_TRUE(first == 1010 || first == 1100) << first;
}

// Each step halves or doubles the samples across a plot, from one a pixel up to no more than the record has.
TEST_F(Record, ZoomsInDownToASampleAPixelAndOutUpToTheWholeRecord)
{
    WriteRecord(1);
    CDlgDsPlayGraph& play = *window->m_pPlayGraphDlg;
    play.m_szFolder = RecordSlotFolder(1);
    g_pDoc->m_anPlayItems = {0};
    std::vector<float> ramp(1000);
    // Each sample equals its index, so the last value shown is the number of samples across less
    // one as long as the view starts at 0.
    std::iota(ramp.begin(), ramp.end(), 0.f);
    const CRunRecordFile row = CRunRecordFile::Row(play.m_szFolder, 0);
    ASSERT_TRUE(row.WriteHeader({"Ramp", "", 1, 0}) && row.AppendData(EncodeSamples(ramp)));
    ASSERT_TRUE(play.LoadRecord());
    play.SetVisible(true);

    // The plot is 190 pixels wide, so 250 zooms in to 190 rather than 125. From there doubling
    // gives 380 and 760; 1520 would exceed the 1000 samples, so the view stays at 760.
    const std::pair<int, float> steps[] = {
        {ID_PLAY_GRAPH_ZOOM_IN, 500},  {ID_PLAY_GRAPH_ZOOM_IN, 250},  {ID_PLAY_GRAPH_ZOOM_IN, 190},
        {ID_PLAY_GRAPH_ZOOM_IN, 190},  {ID_PLAY_GRAPH_ZOOM_OUT, 380}, {ID_PLAY_GRAPH_ZOOM_OUT, 760},
        {ID_PLAY_GRAPH_ZOOM_OUT, 760}, {ID_PLAY_GRAPH_ZOOM_IN, 380},
    };
    for (const auto& [command, across] : steps) {
        Press(play, command);
        const std::vector<float> shown = play.GetShownSamples(play.GetChannels().at(0));
        EXPECT_EQ(shown.size(), across) << command;
        EXPECT_EQ(shown.back(), across - 1) << command;
    }

    // A step to later samples keeps the zoom.
    Press(play, IDC_PLAY_GRAPH_LEFT);
    const std::vector<float> shown = play.GetShownSamples(play.GetChannels().at(0));
    EXPECT_TRUE(shown.front() == 1 || shown.front() == 10) << shown.front();
    EXPECT_EQ(shown.size(), 380u);
    Screenshot("play-graph-zoomed");
}

TEST_F(Record, PrintsTheGraphsThatAreShown)
{
    const FilePrinter printer;
    RecordFrames(20);
    CDlgDsPlayGraph& play = *window->m_pPlayGraphDlg;
    play.m_szFolder = RecordSlotFolder(1);
    g_pDoc->m_anPlayItems = {0, 2};
    ASSERT_TRUE(play.LoadRecord());
    Press(play, IDC_PLAY_GRAPH_DOWN);
    // Returns while the print dialog is still open, so the test can press OK in it afterwards.
    // Down was pressed before, so the single graph on paper is the engine speed.
    play.PrintGraphPage();
    FilePrinter::AwaitPrintDialog()[IDOK].Click();

    const Printout printout = printer.Take("play-graph");
    StopPrintThreads();
    EXPECT_EQ(printout.pages.size(), 1U);
    EXPECT_EQ(printout.Count("Engine speed"), 1);
}

TEST_F(Record, SurvivesDamagedAndEmptyRecords)
{
    EXPECT_FALSE(ShowItems(1).GetDlgItem(IDOK).IsWindowEnabled());
    WriteRecord(1, "", INT_MAX);
    // No '@' and so no header in this file. The next one has a proper header, then the floats NaN
    // and infinity and one stray byte.
    installation.Write(L"Running_Record\\1\\ds_0", std::string(9000, 'x'));
    installation.Write(L"Running_Record\\1\\ds_1", Raw("'n@u@' 01 00 00 00 00 00 00 00 00 00 C0 7F 00 00 80 7F 01"));
    CDlgRunRecordItems& items = ShowItems(1);
    CListCtrl& rows = ListOf(items, IDC_RECORD_ITEMS_LIST);
    EXPECT_EQ(rows.GetItemCount(), 200);
    for (int row = 0; row < 12; ++row)
        rows.SetCheck(row, true);
    Press(items, IDOK);
    EXPECT_EQ(g_pDoc->m_anPlayItems.size(), 10U);
    EXPECT_TRUE(window->m_pPlayListDlg->LoadRecord());

    CDlgDsPlayGraph& graph = *window->m_pPlayGraphDlg;
    graph.m_szFolder = RecordSlotFolder(1);
    graph.SetVisible(true);
    // Damaged rows, a row without a file and no rows at all; in each case the buttons and a
    // repaint have to work.
    for (const std::vector<int>& chosen : {std::vector{0, 1}, {5}, {}}) {
        g_pDoc->m_anPlayItems = chosen;
        EXPECT_TRUE(graph.LoadRecord());
        for (const int id : {IDC_PLAY_GRAPH_MODE, IDC_PLAY_GRAPH_DOWN, IDC_PLAY_GRAPH_LEFT, ID_PLAY_GRAPH_ZOOM_IN}) {
            Press(graph, id);
            graph.UpdateWindow();
        }
    }
    EXPECT_FALSE(CRunRecordFile::Row(RecordSlotFolder(1), 5).AppendData(Hex("00")));
}

TEST_F(Record, TheSlotListChoosesAndDeletes)
{
    CDlgRunRecordList& list = *window->m_pRunRecordListDlg;
    RecordFrames(20);
    installation.Write(L"Running_Record\\2\\log", "");
    WriteRecord(4, "KYMCO\\G-Dink\\->Engine");
    Press(list, IDOK); // before the slots were ever listed
    // Slot 1 holds the recording, slot 4 a log, and slot 2 an empty log that still makes it taken,
    // so 3 is the first free one.
    EXPECT_EQ(g_nRecordSlot, 3);

    list.LoadSlots();
    list.SetVisible(true);
    list.RedrawWindow(RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const CRecordGrid& grid = list.GetGrid();
    EXPECT_EQ(grid.GetCellText(0, 1), "SYM\\V1\\");
    EXPECT_EQ(grid.GetCellText(2, 0), "*");
    // The path shown ends at the first '-', here within the vehicle's name.
    EXPECT_EQ(grid.GetCellText(3, 1), "KYMCO\\G");
    EXPECT_EQ(grid.GetCellText(3, 2), "2007.3.5 14:7:9");

    grid.SendMessage(WM_LBUTTONUP, 0, CPoint(50, 70).ToParam());
    PumpMessages();
    Screenshot("record-list");
    AnswerDialogs({IDCANCEL});
    Press(list, IDC_RECORD_LIST_DELETE);
    EXPECT_TRUE(FindFiles(RecordSlotFolder(1) + L"\\*").empty());
    EXPECT_EQ(grid.GetCellText(0, 0), "*");
    EXPECT_FALSE(IsRecordSlotFree(2));
    EXPECT_EQ(DeleteRecordSlot(0), SlotDeletion::NoFolder);
}

TEST_F(Record, TheSlotPageChoosesAndDeletes)
{
    WriteRecord(1);
    WriteRecord(3);
    auto& item = *static_cast<CItemRunRecord*>(window->m_pItemRunRecord);
    window->HideMessageWindows();
    item.EnterPage();
    Screenshot("record-page");
    EXPECT_EQ(window->GetMainList().GetItemCount(), 20);
    EXPECT_EQ(window->GetMainList().GetItemText(2, 1), "SYM\\");
    Press(*window, IDC_BUTTON_2);
    EXPECT_EQ(g_nRecordSlot, 2);

    for (int slot = 1; slot <= kRecordSlotCount; ++slot)
        WriteRecord(slot);
    // With all slots full, both the button and the start of a recording raise a dialog, hence two
    // answers.
    AnswerDialogs({IDCANCEL, IDCANCEL});
    Press(*window, IDC_BUTTON_2);
    EXPECT_FALSE(Page().StartRunningRecord());
    // Rows count from 0 and slots from 1, so row 6 is slot 7; once deleted it is the one free slot
    // and gets chosen.
    item.m_nSelRow = 6;
    Press(*window, IDC_BUTTON_1);
    Press(*window, IDC_BUTTON_2);
    EXPECT_EQ(g_nRecordSlot, 7);
}

TEST_F(Record, ThePauseEndsByItself)
{
    SendFrame(0);
    // Disabled by hand first, so finding the menu enabled again shows that the pause of 10 ms has
    // run out.
    Control(IDC_MAIN_MENU2).EnableWindow(false);
    AnswerDialogs({IDCANCEL});
    ASSERT_TRUE(Page().StartRunningRecord(10ms));
    EXPECT_TRUE(WaitUntil([&] { return Control(IDC_MAIN_MENU2).IsWindowEnabled(); }));
}

TEST_F(Record, TheRunningFileTakesALineForEachFrame)
{
    SendFrame(0);
    // StartRunningFile opens a modal dialog, so the input is lined up to run while that call is
    // waiting. The blank ID is refused and the dialog stays open for the second try.
    Later([] {
        const CWindow dialog = FindDialog({IDC_RECORD_INFO_VIN, IDC_RECORD_INFO_TIME});
        dialog.GetDlgItem(IDC_RECORD_INFO_ID).SetWindowText("  ");
        AnswerDialogs({IDCANCEL});
        Press(dialog, IDOK); // refused
        dialog.GetDlgItem(IDC_RECORD_INFO_ID).SetWindowText("..\\A?1");
        Screenshot("record-info");
        Press(dialog, IDOK);
    });
    ASSERT_TRUE(Page().StartRunningFile());
    SendFrame(1);
    // Frames 0 and 2 get a line in the file, 12.00 and 12.50; frame 1, sent before this flag is
    // set here, gets none.
    Page().m_bRunningFile = true;
    SendFrame(2);
    EXPECT_TRUE(Page().FinishRunningFile());

    const Path folder = L"car\\Save\\" + GetVehicleFamilyFolder() + L"\\";
    // The characters a file name can't hold become spaces in the name, while the ID line inside
    // the file keeps them.
    const auto files = FindFiles(installation / (folder + L"DSRUN_.. A 1_*.txt"));
    ASSERT_EQ(files.size(), 1U);
    const std::vector<std::string> lines = SplitLines(installation.Read(folder + files[0].name));
    ASSERT_EQ(lines.size(), 17U);
    EXPECT_EQ(lines[4], "ID: ..\\A?1");
    EXPECT_EQ(lines[10].substr(8), "Battery voltage  Fan   Engine speed  ");
    EXPECT_EQ(lines[12], "0 ms    12.00            ON@2  1000          ");
    EXPECT_EQ(lines[13].substr(8), "12.50            ON@2  1020          ");
    EXPECT_TRUE(lines[16].starts_with("Summary:2 Records, "));
}

TEST_F(Record, EachWindowHasItsOwnHelp)
{
    const std::tuple<CWindow*, int, const char*> cases[] = {
        {window->m_pRunRecordListDlg, IDC_RECORD_LIST_HELP, "Each row is a slot"},
        {window->m_pRunRecordItemsDlg, IDC_RECORD_ITEMS_HELP, "Tick up to ten rows"},
        {window->m_pPlayListDlg, IDC_PLAY_LIST_HELP, "Each list holds"},
        {window->m_pPlayGraphDlg, IDC_PLAY_GRAPH_HELP, "Left shows later values"},
        {window->m_pDsSelectDlg, IDC_SELECT_HELP, "Tick the values"},
    };
    for (const auto& [dialog, button, start] : cases) {
        window->HideMessageWindows();
        dialog->SetVisible(true);
        dialog->GetDlgItem(button).SendMessage(BM_CLICK);
        EXPECT_TRUE(window->m_pTextBox->IsWindowVisible()) << start;
        EXPECT_TRUE(window->m_pTextBox->m_szShowText.starts_with(start)) << start;
    }
    EXPECT_TRUE(TakeAnswers().empty());
}

TEST_F(Record, InfoTellsWhenAndWhatWasRecorded)
{
    WriteRecord(1);
    CDlgRunRecordItems& items = ShowItems(1);
    std::string shown;
    Later([&] {
        // The reference cast throws if the popup is another kind of window. The text is copied
        // before the box is closed, as the check on it runs afterwards.
        auto& box = dynamic_cast<CDlgShowTextInfo&>(*CWnd::FromHandle(GetLastActivePopup(window->Handle())));
        Screenshot("record-about");
        shown = box.m_szShowText;
        Press(box, IDCANCEL);
    });
    Press(items, IDC_RECORD_ITEMS_INFO);
    EXPECT_EQ(shown, "Date: 2007.3.5 14:7:9\r\nSystem: SYM\\->Engine");
}

TEST_F(Record, DeletingAnEmptySlotAsksForAnother)
{
    auto& item = *static_cast<CItemRunRecord*>(window->m_pItemRunRecord);
    item.EnterPage();
    item.m_nSelRow = 4;
    std::wstring shown;
    Later([&] {
        constexpr int kSystemBoxText = 0xFFFF;
        const CWindow box(GetActiveWindow());
        shown = box.GetDlgItem(kSystemBoxText).GetWideText();
        box.PostMessage(WM_CLOSE);
    });
    Press(*window, IDC_BUTTON_1);
    EXPECT_EQ(shown, L"请选择一个非空记录！");
    EXPECT_TRUE(Control(IDC_BUTTON_1).IsWindowEnabled());
}

TEST_F(Record, LongWholeLabelsMoveTowardsThePlot)
{
    WriteRecord(1);
    CDlgDsPlayGraph& play = *window->m_pPlayGraphDlg;
    play.m_szFolder = RecordSlotFolder(1);
    g_pDoc->m_anPlayItems = {0};
    play.SetVisible(true);

    // The scale, and so every label, is the same with and without decimals. The curve stays below the top label.
    const auto topLabelEnd = [&](int decimals) {
        const CRunRecordFile row = CRunRecordFile::Row(play.m_szFolder, 0);
        EXPECT_TRUE(row.WriteHeader({"n", "u", 1, decimals}) && row.AppendData(EncodeSamples(std::array{1e6f})));
        play.LoadRecord();
        CMemoryDC dc(nullptr, CSize(250, 240));
        play.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Handle()));
        int end = 0;
        for (int x = 0; x < 60; ++x) {
            // Ends as the rightmost of the 60 columns with a bright pixel in the band of the top
            // label, since x only grows.
            for (int y = 44; y < 56; ++y)
                end = GetGValue(dc.GetPixel({x, y})) > 160 ? x : end;
        }
        return end;
    };
    EXPECT_EQ(topLabelEnd(0), topLabelEnd(2) + 4);
}
