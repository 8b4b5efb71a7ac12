/*
 * Reads and writes the level-of-detail switch record. The constructor reads the shared head
 * through ReadHead, then the child count, the three floats, the preferences byte, the distance
 * array and the child references, and checks each array's byte size against the count. Write emits
 * the same fields in the same order. The accessors assert their index ranges.
 */
#include "Papy/N4/N4LodSwitch.h"

#include "Util/Exception.h"

namespace Velmo::Papy
{
const N4ArchiverLodSwitch g_N4ArchiverLodSwitch;

N4LodSwitch::N4LodSwitch(N4TdoFile& file, N4Archiver& archive, int id, U64 position) : N4Node(file, id, position)
{
    archive.ReadHead(*this);
    U32 count = archive.ReadU32();
    archive.ReadF64s(3, m_values);
    m_ignoresPreferences = archive.ReadU8();
    // The product is taken in 64 bits so a large count cannot wrap. For example, count 3 needs a
    // size word of 24.
    if (archive.ReadU32() != U64(count) * sizeof(F64))
        archive.Fail("N4 3do LodSwitch distance array size mismatch");
    m_distances = archive.ReadF64Vector(count);
    if (archive.ReadU32() != U64(count) * sizeof(U32))
        archive.Fail("N4 3do LodSwitch child array size mismatch");
    // ReadChildren checks the count against the bytes left before it allocates.
    m_children = ReadChildren(archive, count);
}

double N4LodSwitch::GetFloat(int i) const
{
    VELMO_ASSERT(i >= 0 && i < 3);
    return m_values[i];
}

Util::CountedPointer<ThreeDObject> N4LodSwitch::GetChild(int i) const
{
    VELMO_ASSERT(i >= 0 && size_t(i) < m_children.size());
    return Child(m_children[i]);
}

double N4LodSwitch::GetSplitDistance(int i) const
{
    VELMO_ASSERT(i >= 0 && size_t(i) < m_distances.size());
    return m_distances[i];
}

void N4LodSwitch::Write(Util::BinaryStream& stream, U32)
{
    N4Archiver& archive = Archive();
    // When BeginObject returns false, nothing of this record is written.
    if (!archive.BeginObject(*this, g_N4ArchiverLodSwitch, m_fileOffset))
        return;
    archive.WriteHead(*this);
    archive.WriteU32(U32(m_children.size()));
    archive.WriteF64s(m_values, 3);
    archive.WriteU8(m_ignoresPreferences);
    archive.WriteU32(U32(m_distances.size() * sizeof(F64)));
    archive.WriteF64s(m_distances.data(), m_distances.size());
    archive.WriteU32(U32(m_children.size() * sizeof(U32)));
    // Each child is written at the stream's current position, after the size word.
    for (int child : m_children)
        WriteChild(child, stream);
}
} // namespace Velmo::Papy
