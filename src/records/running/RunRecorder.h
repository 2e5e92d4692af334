// Records a page of live values into a slot. The frames are gathered on the user-interface thread, and each full
// block goes to a worker that appends it to the rows' files. A recording lasts until the next one or the end.
#pragma once

#include "document/DataStreamItem.h"
#include "platform/File.h"
#include "platform/Worker.h"
#include "records/rows/StreamFrame.h"

#include <array>
#include <condition_variable>
#include <deque>

class CRunRecorder
{
public:
    static constexpr std::size_t kBlockFrames = 20;

    // Writes the headers. False when that fails or the slot is not free; an earlier recording then goes on.
    bool Start(int slot, std::span<const DataStreamItem> rows, const std::string& menuPath);
    bool IsRecording() const { return !m_items.empty(); }

    // Takes a frame of the page that has these rows, if it is the page being recorded.
    void AddFrame(std::span<const DataStreamItem> rows, const StreamFrame& frame);

private:
    struct RunRecordItem
    {
        TextId id;
        bool bGraph;
        std::array<float, kBlockFrames> samples{};
        std::array<std::string, kBlockFrames> texts{};
    };

    struct Block
    {
        Path folder;
        std::vector<ByteVector> rows;
    };

    void HandOverBlock();
    void RecordDataStreamThread(const std::stop_token& stop);

    Path m_folder;
    std::vector<RunRecordItem> m_items;
    std::size_t m_nSampleCount = 0; // of the block being gathered

    std::mutex m_mutex;
    std::condition_variable m_blockReady;
    std::deque<Block> m_blocks;
    Worker m_worker; // last, so it ends first; it writes the blocks that are still waiting
};
