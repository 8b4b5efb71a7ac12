/*
 * Keeps a layout file's editing state: items mirroring the controls by index, the shown control,
 * and the last refusal text. Edit and EditTyped end in Store, which rebuilds the shown control's
 * rows to learn a row's field, writes a name directly and a number through NumberFields once it
 * fits the field's stored width. Paste and Delete change the file, then renumber the items so each
 * Control stays its control's index. A control must be shown before any edit, as the assertions
 * require.
 */
#include "Vantrel/Rows/LytEditor.h"

#include <cstdlib>

#include "Util/Exception.h"
#include "Vantrel/Text/CodePage1252.h"
#include "Vantrel/Text/StoredNumber.h"
#include "Vantrel/Text/ValueParse.h"

using namespace Velmo;

namespace
{
// The number rows an edit writes: the field, its setter and how the file stores it.
struct NumberField
{
    LytField field;
    void (Papy::LytFile::*set)(int, int);
    StoredNumber stored;
};

// Store finds a number row's setter and width here; fields not listed, other than the name, are
// never written.
constexpr NumberField NumberFields[] = {
    {LytField::X, &Papy::LytFile::SetX, StoredNumber::Signed32},
    {LytField::Y, &Papy::LytFile::SetY, StoredNumber::Signed32},
    {LytField::Width, &Papy::LytFile::SetWidth, StoredNumber::Signed32},
    {LytField::Height, &Papy::LytFile::SetHeight, StoredNumber::Signed32},
    {LytField::RelativeToControl, &Papy::LytFile::SetRelativeToControl, StoredNumber::Signed16},
    {LytField::RelativeValue, &Papy::LytFile::SetRelativeValue, StoredNumber::Signed16},
    {LytField::GroupId, &Papy::LytFile::SetGroupId, StoredNumber::Signed16},
    {LytField::ParentGroupId, &Papy::LytFile::SetParentGroupId, StoredNumber::Signed16},
    {LytField::StringId, &Papy::LytFile::SetStringId, StoredNumber::Signed32},
};
} // namespace

LytEditor::LytEditor(const Util::CountedPointer<Papy::LytFile>& file) : m_file(file)
{
    Fill();
}

void LytEditor::Fill()
{
    m_items.clear();
    if (!m_file)
        return;
    int count = m_file->GetControlCount();
    m_items.reserve(std::size_t(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        m_items.push_back(Item{m_file->GetName(i), i});
}

int LytEditor::FindItem(int control) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].Control == control)
            return int(i);
    return -1;
}

bool LytEditor::IsControl(int control) const
{
    return m_file && control >= 0 && control < m_file->GetControlCount();
}

void LytEditor::Show(int control)
{
    VELMO_ASSERT(control == -1 || IsControl(control));
    m_shown = control;
}

std::vector<LytFieldRow> LytEditor::GetRows() const
{
    if (m_shown == -1)
        return {};
    return MakeLytFieldRows(*m_file, m_shown);
}

bool LytEditor::Edit(int row, const std::string& text)
{
    VELMO_ASSERT_AT(m_shown != -1, "index != -1", ".\\LytListView.cpp", 193);
    return Store(row, text) == Typed::Written;
}

LytEditor::Typed LytEditor::Store(int row, const std::string& text)
{
    VELMO_ASSERT(IsControl(m_shown));
    // Cleared first, so GetRefusal is empty after an edit that is written or unchanged.
    m_refusal.clear();
    // The rows are rebuilt from the file, so a row number maps to the same field that GetRows
    // showed.
    const std::vector<LytFieldRow> rows = MakeLytFieldRows(*m_file, m_shown);
    if (row < 0 || std::size_t(row) >= rows.size())
        return Typed::Unchanged;
    Papy::LytFile& file = *m_file;
    const int i = m_shown;
    const LytField field = rows[std::size_t(row)].Field;
    if (field == LytField::Name)
    {
        file.SetName(i, CutName(text));
        // The item takes the name back from the file, so the tree shows what was stored: for a
        // 300-byte text, its first 255 bytes.
        int item = FindItem(i);
        if (item != -1)
            m_items[std::size_t(item)].Text = file.GetName(i);
        return Typed::Written;
    }
    for (const NumberField& number : NumberFields)
    {
        if (number.field != field)
            continue;
        // The text is read as ever (a text that is no number is 0); what the field cannot hold
        // is refused as the value editors refuse it.
        const std::int64_t value = ParseNumber(text);
        // Empty when the value fits; for example, "40000" on GroupId (Signed16) is refused with
        // the range -32768 to 32767, and the field keeps its value.
        m_refusal = ValueParse::CheckStored(value, number.stored);
        if (!m_refusal.empty())
            return Typed::Refused;
        (file.*number.set)(i, int(value));
        return Typed::Written;
    }
    // The index, the type and the unknown values are shown only.
    return Typed::Unchanged;
}

LytEditor::Typed LytEditor::EditTyped(int row, const std::string& utf8)
{
    VELMO_ASSERT_AT(m_shown != -1, "index != -1", ".\\LytListView.cpp", 193);
    VELMO_ASSERT(IsControl(m_shown));
    // Non-name rows and rows out of range go to Store with the typed text as it is; only a name
    // row is converted.
    std::string text = utf8;
    const std::vector<LytFieldRow> rows = MakeLytFieldRows(*m_file, m_shown);
    if (row >= 0 && std::size_t(row) < rows.size() && rows[std::size_t(row)].Field == LytField::Name &&
        !CodePage1252::FromUtf8(utf8, text))
    {
        m_refusal = NameRefusedText;
        return Typed::Refused;
    }
    return Store(row, text);
}

bool LytEditor::CanCopy(int selected) const
{
    return IsControl(selected);
}

bool LytEditor::CanPaste(int selected) const
{
    return IsControl(selected) && m_file->IsClipboardControlAvailable();
}

bool LytEditor::CanDelete(int selected) const
{
    return IsControl(selected);
}

void LytEditor::Copy(int selected)
{
    VELMO_ASSERT(CanCopy(selected));
    m_file->CopyControl(selected);
}

int LytEditor::Paste(int selected)
{
    VELMO_ASSERT(CanPaste(selected));
    const int item = FindItem(selected);
    VELMO_ASSERT(item != -1);
    // The new control goes right after the selected one: pasting after 3 makes 4, and the old 4
    // and on become 5 and on.
    const int pasted = selected + 1;
    m_file->PasteControl(pasted);
    // Renumbered before the insert, so the new item is not bumped; this mirrors the shift the
    // paste made in the file.
    for (Item& other : m_items)
        if (other.Control >= pasted)
            ++other.Control;
    m_items.insert(m_items.begin() + item + 1, Item{m_file->GetName(pasted), pasted});
    m_shown = pasted;
    return pasted;
}

int LytEditor::Delete(int selected)
{
    VELMO_ASSERT(CanDelete(selected));
    const int item = FindItem(selected);
    VELMO_ASSERT(item != -1);
    m_file->DeleteControl(selected);
    m_items.erase(m_items.begin() + item);
    // Deleting control 2 of 0 to 4 turns items 3 and 4 into 2 and 3.
    for (Item& other : m_items)
        if (other.Control >= selected)
            --other.Control;
    int next = -1;
    if (!m_items.empty())
        next = m_items[std::size_t(item) < m_items.size() ? std::size_t(item) : m_items.size() - 1].Control;
    m_shown = next;
    return next;
}

std::int64_t LytEditor::ParseNumber(const std::string& text)
{
    // strtoll holds the value to its 64 bits.
    return std::int64_t(std::strtoll(text.c_str(), nullptr, 10));
}

std::string LytEditor::CutName(const std::string& text)
{
    return text.size() > NameLimit ? text.substr(0, NameLimit) : text;
}
