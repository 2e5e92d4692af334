// What the data-stream and the active-test page share: a list of names, values and units whose icons choose the
// rows of the live graph.
#pragma once

#include "screens/ItemBase.h"

#include <array>

struct DataStreamItem;

class CItemLiveValues : public CItemBase
{
public:
    using CItemBase::CItemBase;

    void EnterPage() override; // leaves an empty report without columns

protected:
    enum Column
    {
        NAME_COLUMN,
        VALUE_COLUMN,
        UNIT_COLUMN,
        COLUMN_COUNT
    };

    using Cells = std::array<std::string, COLUMN_COUNT>;

    void InsertColumns(const std::array<int, COLUMN_COUNT>& widths);
    void GiveRestToNames();

    // These keep a copy of what the list shows, so that a frame touches only what has changed and reads nothing back.
    int GetRowCount() const { return static_cast<int>(m_shown.size()); }
    void AddRow(const Cells& cells);
    void SetCell(int row, Column column, const std::string& text);
    bool UpdateCell(int row, Column column, const std::string& text); // false when only the case would change
    void UpdateGraphMark(int row, bool chosen);
    int GetWidestText(Column column) const;

    struct RowClick
    {
        int row; // -1 beside the rows
        bool onIcon;
    };

    RowClick HitTest(const Command& click) const;
    static DataStreamItem* GetRecord(int item); // null when the document has no such row
    static bool IsChosen(const DataStreamItem& record);
    static void SetChosen(DataStreamItem& record, bool chosen);
    void ToggleGraphMark(int row, DataStreamItem& record); // opens the graph window for a row that becomes chosen

private:
    struct ShownRow
    {
        Cells cells;
        bool chosen = false;
    };

    std::vector<ShownRow> m_shown;
};
