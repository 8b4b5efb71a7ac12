/*
 * Reads, edits and writes a vertex-id list record. The constructor reads the count and ids that
 * follow the type word. The accessors check the index and resolve ids to vertices through the
 * owning file. Write emits type word 23, the count and the ids.
 */
#include "Papy/GPL/GPLVertexFixer.h"

#include "Papy/GPL/GPLRecord.h"
#include "Util/Exception.h"

namespace Velmo::Papy
{
// For a record read from the file, the id passed in is also given as the node's file offset.
GPLVertexFixer::GPLVertexFixer(GPLTdoFile& file, int id, Util::RecordReader& reader) : GPLNode(file, id, U32(id))
{
    U32 count = reader.ReadCount(4);
    m_vertexIds.resize(count);
    reader.ReadArray(m_vertexIds.data(), count);
}

Vertex GPLVertexFixer::GetVertex(int i) const
{
    VELMO_ASSERT(i >= 0 && i < GetVertexCount());
    // The vertex is looked up in the owning file on each call, so an id changed by SetVertexId
    // takes effect at once.
    return m_file->GetVertex(m_vertexIds[i]);
}

int GPLVertexFixer::GetVertexId(int i) const
{
    VELMO_ASSERT(i >= 0 && i < GetVertexCount());
    return int(m_vertexIds[i]);
}

void GPLVertexFixer::SetVertexId(int i, int id)
{
    VELMO_ASSERT(i >= 0 && i < GetVertexCount());
    m_vertexIds[i] = U32(id);
}

void GPLVertexFixer::Write(Util::BinaryStream& stream, U32 offset)
{
    SetFileOffset(offset);
    // The size is 8 bytes for the type word and count plus 4 per id, so 5 ids give 28 bytes.
    GPLRecord::Writer record(8 + 4 * m_vertexIds.size());
    record.U32(TypeWord).U32(U32(m_vertexIds.size()));
    for (U32 id : m_vertexIds)
        record.U32(id);
    record.WriteTo(stream);
}
} // namespace Velmo::Papy
