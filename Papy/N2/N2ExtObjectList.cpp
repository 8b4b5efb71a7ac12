/*
 * Reads a type-12 record's child reference and entry references and reports them for child
 * resolution. Write puts them back as the file offsets of the nodes they name.
 */
#include "Papy/N2/N2ExtObjectList.h"

#include "Papy/N2/N2Record.h"

namespace Velmo::Papy
{
N2ExtObjectList::N2ExtObjectList(N2TdoFile& file, Util::RecordReader& reader, int id) : N2Node(file, id, U32(id))
{
    S32 words[2];
    // The first word is the child and the second is the entry count, which ReadWords then
    // consumes.
    reader.ReadArray(words, 2);
    m_childId = words[0];
    N2Record::ReadWords(reader, words[1], m_entryIds.Items());
}

void N2ExtObjectList::AppendChildIds(std::vector<U32>& ids) const
{
    // The child comes ahead of the entries, matching their order in the record.
    ids.push_back(U32(m_childId));
    for (int id : m_entryIds)
        ids.push_back(U32(id));
}

void N2ExtObjectList::Write(Util::BinaryStream& stream, U32 offset)
{
    SetFileOffset(offset);
    N2Record::Writer record(Type, 16 + 4 * m_entryIds.size());
    // Each id is written as its node's current offset. With 2 entries the record size is 16 + 8 =
    // 24 bytes.
    record.Word(OffsetOf(m_childId)).Word(S32(m_entryIds.size()));
    for (int id : m_entryIds)
        record.Word(OffsetOf(id));
    record.WriteTo(stream);
}
} // namespace Velmo::Papy
