#include "records/running/RunRecorder.h"

#include "foundation/language/Language.h"
#include "platform/LocalTime.h"
#include "platform/Text.h"
#include "records/running/RecordSlots.h"
#include "records/running/RunRecordFile.h"
#include "ui/controls/RangeCheck.h"

#include <algorithm>

namespace {

constexpr std::size_t kLongestName = 127; // and menu path
constexpr std::size_t kLongestValue = 31; // and unit
constexpr std::chrono::milliseconds kBetweenStopChecks{20};

bool WriteHeaders(const Path& folder, std::span<const DataStreamItem> rows, const std::string& menuPath)
{
    const int count = static_cast<int>(rows.size());
    bool written = CRunRecordFile::Log(folder).CreateRecordFile(
        {DottedDateTime(LocalTime()), CutText(menuPath, kLongestName), count, GetCurLanguage()});
    for (int i = 0; written && i < count; ++i) {
        const DataStreamItem& row = rows[i];
        written = CRunRecordFile::Row(folder, i).WriteHeader(
            {CutText(row.N, kLongestName), CutText(row.U, kLongestValue), row.bGraph, row.nBitS});
    }
    return written;
}

} // namespace

bool CRunRecorder::Start(int slot, std::span<const DataStreamItem> rows, const std::string& menuPath)
{
    if (!IsRecordSlotFree(slot))
        return false;
    m_worker.Stop(); // a block of a record that was deleted meanwhile must not land in this one
    const bool written = WriteHeaders(RecordSlotFolder(slot), rows, menuPath);
    m_worker.Start([this](std::stop_token stop) { RecordDataStreamThread(stop); }, THREAD_PRIORITY_BELOW_NORMAL);
    if (!written) {
        DeleteRecordSlot(slot);
        return false;
    }

    m_folder = RecordSlotFolder(slot);
    m_nSampleCount = 0;
    m_items.clear();
    for (const DataStreamItem& row : rows)
        m_items.push_back({row.ID, row.bGraph});
    return true;
}

void CRunRecorder::AddFrame(std::span<const DataStreamItem> rows, const StreamFrame& frame)
{
    if (!IsRecording() || !std::ranges::equal(m_items, rows, {}, &RunRecordItem::id, &DataStreamItem::ID))
        return;

    // A frame of the wrong size gives no values, but still takes its place in time.
    if (frame.size() == m_items.size()) {
        if (!std::ranges::equal(m_items, frame, {}, &RunRecordItem::id, &StreamValue::id))
            return;
        for (std::size_t i = 0; i < frame.size(); ++i) {
            if (m_items[i].bGraph)
                m_items[i].samples[m_nSampleCount] = ParseFloat(frame[i].text);
            else
                m_items[i].texts[m_nSampleCount] = CutText(frame[i].text, kLongestValue);
        }
    }
    if (++m_nSampleCount == kBlockFrames)
        HandOverBlock();
}

void CRunRecorder::HandOverBlock()
{
    Block block{m_folder, {}};
    for (const RunRecordItem& item : m_items)
        block.rows.push_back(item.bGraph ? EncodeSamples(item.samples) : EncodeTexts(item.texts));
    m_nSampleCount = 0;

    const std::lock_guard lock(m_mutex);
    m_blocks.push_back(std::move(block));
    m_blockReady.notify_one();
}

// Not the wait that takes the stop token: it registers a std::stop_callback, which with MinGW's library can hang
// for good (see OnStop), and the owner's Close then waited for ever. A stop is seen within a check's time instead.
void CRunRecorder::RecordDataStreamThread(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (!m_blockReady.wait_for(lock, kBetweenStopChecks, [this] { return !m_blocks.empty(); })) {
            if (stop.stop_requested())
                return; // and every block has been written
            continue;
        }
        const Block block = std::move(m_blocks.front());
        m_blocks.pop_front();
        lock.unlock();
        for (int row = 0; row < std::ssize(block.rows); ++row)
            CRunRecordFile::Row(block.folder, row).AppendData(block.rows[row]);
        lock.lock();
    }
}
