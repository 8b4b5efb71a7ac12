#pragma once
// The two-column list of a field pane: "Field" (100 pixels, or as wide as the widest label) and
// "Value" (500), one row per field, rebuilt whole on every change. The list is virtual: it keeps
// the rows as the listing made them (texts in code page 1252, or UTF-8) and converts only the
// rows it shows.
//
// Keys act on the focused row as the mouse does there: Return and F2 as a double click (item
// activated), the Menu key and Shift+F10 as a right click.
#include <functional>
#include <string>
#include <vector>

#include <wx/listctrl.h>

#include "Vantrel/Visitors/ThreeDObjectRowSink.h"

class CFieldList : public wxListCtrl
{
public:
    struct Row
    {
        std::string Label;
        std::string Value;
    };

    // Collects the rows of one listing.
    class Sink : public ThreeDObjectRowSink
    {
    public:
        void AddRow(const std::string& label, const std::string& value) override { Rows.push_back({label, value}); }
        std::vector<Row> Rows;
    };

    // Texts in code page 1252 (the 3D-object listings) or in UTF-8 (the track and replay rows).
    enum class Texts
    {
        CodePage1252,
        Utf8,
    };

    explicit CFieldList(wxWindow* parent, Texts texts = Texts::CodePage1252);

    // Shows these rows in place of the ones shown: from the first row, or, for a new listing of
    // what was shown (after an edit), from the row that was at the top, the selected row kept.
    void SetRows(std::vector<Row> rows, bool keepPosition = false);
    void Clear();
    int GetRowCount() const { return int(m_rows.size()); }
    // The row's label, as the listing wrote it; empty for a row that is not there.
    std::string GetLabel(int row) const;
    std::string GetValue(int row) const;
    // The row the keys act on (the focused one, else the selected one); -1 for none.
    int GetCurrentRow() const;
    // The window that draws the rows (the list's own windows are its header and it): an editor
    // over a cell is its child.
    wxWindow* GetItemWindow() const;

    // Widens a column to its widest text (of the first rows: a long list repeats its labels),
    // never below least pixels.
    static void FitColumn(wxListCtrl& list, int column, int least, std::size_t count,
                          const std::function<wxString(std::size_t)>& text);

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    void OnItemKey(wxKeyEvent& event);

    Texts m_texts;
    std::vector<Row> m_rows;
};
