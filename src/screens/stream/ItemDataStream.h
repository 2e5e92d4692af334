// The page of live data. The diagnosis program sends the same items again and again with their current values:
// the last two drive the meters, one may go to the trouble-code list, and the rest are the rows. Every frame is
// answered at once, and the answer carries what the user has asked for since the last.
#pragma once

#include "platform/DelayedCall.h"
#include "records/running/RunningText.h"
#include "screens/ItemLiveValues.h"
#include "screens/PageHelp.h"
#include "screens/stream/DataStreamRules.h"

class CItemDataStream : public CItemLiveValues
{
public:
    using CItemLiveValues::CItemLiveValues;

    void EnterPage() override;
    void FillFromRequest() override;
    void UpdateFrame() override;
    bool OnCmdMsg(Command& command) override;

    // DataStreamReports.cpp
    void OnSave() const;
    void PrintReport() const;
    void PrintDataStreamList() const; // the rows alone, with a form in place of the vehicle's data

    // DataStreamRecording.cpp. The text file takes a line for each frame while m_bRunningFile is set.
    bool StartRunningFile();
    bool FinishRunningFile();
    bool m_bRunningFile = false;
    // Into g_nRecordSlot, or the first free slot if that one is taken. The bar's buttons rest for the pause.
    bool StartRunningRecord(std::chrono::milliseconds buttonPause = std::chrono::minutes(1));

protected:
    void OnButton1() override { ExitPage(); }
    // The page shows no bar buttons. What they would do depends on the request's type.
    void OnButton2() override;
    void OnButton3() override;
    void OnButton4() override;
    void OnButton5() override;
    void OnButton6() override;
    void OnButton7() override;
    void OnButton8() override;
    void OnListDblClk() override { ClickFunc(); }

private:
    // ItemDataStream.cpp
    void ShowMenuButtons();
    void ShowPageTitle();
    void FillStrip(const std::string& text);
    void UpdateStrip(const std::string& text);
    void UpdateRows(const StreamFrame& frame);
    void UpdateMeters(const StreamFrame& frame);
    void ReplyDataStream();
    void OnMenuButton(Command& command);
    void OnExtraButton(Command& command);
    void ExitPage();
    void SetMode(int mode);
    void EnableModeButtons(bool enable);

    // DataStreamClicks.cpp
    DataStreamItem* RecordOfRow(int row) const;
    void OnClickList(Command& command);
    void OnItemChanged(Command& command);
    void ClickFunc();
    void ShowStdValueText(const DataStreamItem& record);
    void ShowDataStreamHelp(const DataStreamItem& record);
    void ShowInfo();

    bool AppendRunningRow(bool first);

    RowOrder m_order;
    bool m_bOrderChanged = false; // the names and units move with the next frame
    bool m_bExtended = false;     // the request is SPT_DATASTREAM_EX
    DataStreamReply m_reply;

    // Clicks on one row alternate between its standard range and its movie, across pages too.
    int m_nLastHelpRow = -1;
    bool m_bMovieIsNext = false;

    Path m_strRunningFile;
    CRunningText m_runningText;
    DelayedCall m_recordPause;
};
