// Plays the chosen numeric rows of a record back as graphs, one or two a page.
#pragma once

#include "records/running/RecordDialog.h"
#include "records/running/SampleBuffer.h"

struct PlayChannel
{
    int decimals = 0;
    std::string name;
    std::string unit;
    CSampleBuffer samples;
};

class CDlgDsPlayGraph : public CRecordDialog
{
public:
    CDlgDsPlayGraph();

    // The rows that the document names, from m_szFolder. False when that holds no record.
    bool LoadRecord();
    const std::vector<PlayChannel>& GetChannels() const { return m_channels; }
    std::vector<float> GetShownSamples(const PlayChannel& channel) const;
    void PrintGraphPage() const; // the graphs that are shown; on a thread, from a copy

    bool OnCmdMsg(Command& command) override;

    Path m_szFolder;

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override { NotifyMain(WM_RECORD_WINDOW_DONE, RECORD_WINDOW_PLAY_GRAPH); }
    void OnPaint() override;

private:
    std::span<const PlayChannel> GetPageChannels() const;
    CRect GetPlotRect(int graph) const;
    void DrawCurve(CDC& dc, const CRect& plot, const PlayChannel& channel) const;
    void RefreshGraphs() const;
    bool HasChannelsBelow() const { return m_nFirst + m_nGraphsPerPage < std::ssize(m_channels); }
    void Shift(int direction, int pressedId, int oppositeId);
    void OnUp();
    void OnDown();
    void OnLeft();
    void OnRight();
    void OnZoomOut();
    void OnZoomIn();
    void OnMode();
    void OnHelp();

    std::vector<PlayChannel> m_channels;
    int m_nFirst = 0; // the channel in the upper graph
    int m_nGraphsPerPage = 1;
    int m_nMaxLength = 0;
    int m_nStart = 0; // the first sample drawn
    int m_nSamplesPerWidth = 0;
    int m_nLastPressSecond;
    CFont m_font{L"宋体", 12};
};
