/*
 * Reads and writes one track segment record: three section reference lists, the type, start and
 * end positions with headings, two flag bytes and, for version 2, the bm and bs surface records.
 * After reading, the constructor merges both surface lists into m_surfaceIndex, sorted by a + b.
 * The bump map getters go through that index, so entry i is the i-th in sorted order, not the i-th
 * of either list. The section getters turn stored ids into typed nodes through Child and AsKind.
 * Write emits the same layout from bm and bs in their stored order and never writes the index.
 */
#include "Papy/N4/N4TrackSegment.h"

#include <algorithm>
#include <cmath>

#include "Util/Exception.h"

namespace Velmo::Papy
{
const N4ArchiverTrackSegment g_N4ArchiverTrackSegment;

namespace
{
// Size of a bm record: float a, float b and int32 c.
constexpr U32 BmSize = 12;
// Size of a bs record: four floats.
constexpr U32 BsSize = 16;

// Assigns a general node pointer into a pointer of the wanted kind, so the section getters can
// return a typed result from Child.
template <class Kind>
Util::CountedPointer<Kind> AsKind(const Util::CountedPointer<ThreeDObject>& node)
{
    Util::CountedPointer<Kind> kind;
    kind = node;
    return kind;
}
} // namespace

N4TrackSegment::N4TrackSegment(N4TdoFile& file, N4Archiver& archive, int id, U64 position)
    : N4Node(file, id, position)
{
    archive.Expect(1, "N4 ptf TrackSegment reserved0 not 1");
    archive.Expect(0, "N4 ptf TrackSegment reserved1 not 0");
    m_version = archive.ReadS32();
    if (m_version != 1 && m_version != 2)
        archive.Fail("N4 ptf TrackSegment unsupported version");
    // The X, F and W order must match the three WriteReferences calls in Write.
    ReadReferences(archive, m_xSections.Items(), "N4 ptf TrackSegment X section array size mismatch");
    ReadReferences(archive, m_fSections.Items(), "N4 ptf TrackSegment F section array size mismatch");
    ReadReferences(archive, m_wSections.Items(), "N4 ptf TrackSegment W section array size mismatch");
    // The walks and the places along the segment cast each section to its kind.
    RequireKind<ThreeDObjectXSection>(archive, m_xSections.Items(), "N4 ptf TrackSegment X section of another kind");
    RequireKind<ThreeDObjectFSection>(archive, m_fSections.Items(), "N4 ptf TrackSegment F section of another kind");
    RequireKind<ThreeDObjectWSection>(archive, m_wSections.Items(), "N4 ptf TrackSegment W section of another kind");
    // 0 is straight and 1 is a corner. Any other value fails, so IsCorner's test for 1 covers both
    // cases.
    m_type = archive.ReadS32();
    if (m_type != 0 && m_type != 1)
        archive.Fail("N4 ptf TrackSegment unknown type");
    m_startX = archive.ReadF64();
    m_startY = archive.ReadF64();
    m_startHeading = archive.ReadF64();
    m_endX = archive.ReadF64();
    m_endY = archive.ReadF64();
    m_endHeading = archive.ReadF64();
    m_bytes[0] = archive.ReadU8();
    m_bytes[1] = archive.ReadU8();
    // A version-1 record ends after the two bytes. bm, bs and the surface index stay empty, so
    // GetBumpMapEntryCount answers 0.
    if (m_version < 2)
        return;

    U32 count = archive.ReadU32();
    if (count != 0)
    {
        // For example, 2 bm records need a stored byte count of 24.
        if (U64(archive.ReadU32()) != U64(count) * BmSize)
            archive.Fail("N4 ptf TrackSegment bm array size mismatch");
        archive.Require(count, BmSize);
        m_bm.resize(count);
        for (BmRecord& r : m_bm)
        {
            r.a = archive.ReadF32();
            r.b = archive.ReadF32();
            r.c = archive.ReadS32();
        }
    }
    count = archive.ReadU32();
    if (count != 0)
    {
        // For example, 3 bs records need a stored byte count of 48.
        if (U64(archive.ReadU32()) != U64(count) * BsSize)
            archive.Fail("N4 ptf TrackSegment bs array size mismatch");
        archive.Require(count, BsSize);
        m_bs.resize(count);
        for (BsRecord& r : m_bs)
        {
            r.a = archive.ReadF32();
            r.b = archive.ReadF32();
            r.c = archive.ReadF32();
            r.d = archive.ReadF32();
        }
    }

    m_surfaceIndex.reserve(m_bm.size() + m_bs.size());
    for (std::size_t i = 0; i < m_bm.size(); ++i)
        m_surfaceIndex.push_back({true, U32(i), m_bm[i].a + m_bm[i].b});
    for (std::size_t i = 0; i < m_bs.size(); ++i)
        m_surfaceIndex.push_back({false, U32(i), m_bs[i].a + m_bs[i].b});
    // Equal keys keep their record order (bm before bs), so the answers do not depend on the
    // sort's implementation; a key that is not a number sorts after all others.
    std::stable_sort(m_surfaceIndex.begin(), m_surfaceIndex.end(), [](const SurfaceEntry& x, const SurfaceEntry& y) {
        // Treating a NaN key as never less than anything, and every number as less than NaN, keeps
        // the ordering strict and consistent, which stable_sort requires.
        if (std::isnan(x.key))
            return false;
        return std::isnan(y.key) || x.key < y.key;
    });
}

// A count of 0 returns before any byte count word. For a nonzero count, the byte count must be
// count x 4.
void N4TrackSegment::ReadReferences(N4Archiver& archive, std::vector<int>& ids, const char* sizeMessage)
{
    U32 count = archive.ReadU32();
    if (count == 0)
        return;
    if (U64(archive.ReadU32()) != U64(count) * 4)
        archive.Fail(sizeMessage);
    archive.Require(count, 4);
    ids.reserve(count);
    for (U32 i = 0; i < count; ++i)
        ids.push_back(archive.ReadObject());
}

// Mirrors ReadReferences: the count, then only when it is not 0 the byte count and each child.
void N4TrackSegment::WriteReferences(N4Archiver& archive, Util::BinaryStream& stream,
                                     const std::vector<int>& ids) const
{
    archive.WriteU32(U32(ids.size()));
    if (ids.empty())
        return;
    archive.WriteU32(U32(ids.size() * 4));
    for (int id : ids)
        WriteChild(id, stream);
}

// Any nonzero byte reads as true.
bool N4TrackSegment::GetBoolean(int i) const
{
    VELMO_ASSERT(i >= 0 && i < 2);
    return m_bytes[i] != 0;
}

Util::CountedPointer<ThreeDObjectXSection> N4TrackSegment::GetXSection(int i) const
{
    VELMO_ASSERT(i >= 0 && i < int(m_xSections.size()));
    return AsKind<ThreeDObjectXSection>(Child(m_xSections[i]));
}

Util::CountedPointer<ThreeDObjectFSection> N4TrackSegment::GetFSection(int i) const
{
    VELMO_ASSERT(i >= 0 && i < int(m_fSections.size()));
    return AsKind<ThreeDObjectFSection>(Child(m_fSections[i]));
}

Util::CountedPointer<ThreeDObjectWSection> N4TrackSegment::GetWSection(int i) const
{
    VELMO_ASSERT(i >= 0 && i < int(m_wSections.size()));
    return AsKind<ThreeDObjectWSection>(Child(m_wSections[i]));
}

const N4TrackSegment::SurfaceEntry& N4TrackSegment::GetSurfaceEntry(int i) const
{
    VELMO_ASSERT(i >= 0 && i < int(m_surfaceIndex.size()));
    return m_surfaceIndex[i];
}

// Entry i is taken in sorted order. Its isBm flag and index select the bm or bs record that
// supplies the value.
double N4TrackSegment::GetBumpMapStartLatitude(int i) const
{
    const SurfaceEntry& e = GetSurfaceEntry(i);
    return e.isBm ? m_bm[e.index].a : m_bs[e.index].a;
}

double N4TrackSegment::GetBumpMapEndLatitude(int i) const
{
    const SurfaceEntry& e = GetSurfaceEntry(i);
    return e.isBm ? m_bm[e.index].b : m_bs[e.index].b;
}

// bs records carry no bump map index, so their entries answer 0.
int N4TrackSegment::GetBumpMapIndex(int i) const
{
    const SurfaceEntry& e = GetSurfaceEntry(i);
    return e.isBm ? m_bm[e.index].c : 0;
}

// bm records carry no scales, so their entries answer 1. For bs records, c is the start scale and
// d the end scale.
double N4TrackSegment::GetBumpMapStartScale(int i) const
{
    const SurfaceEntry& e = GetSurfaceEntry(i);
    return e.isBm ? 1.0 : m_bs[e.index].c;
}

double N4TrackSegment::GetBumpMapEndScale(int i) const
{
    const SurfaceEntry& e = GetSurfaceEntry(i);
    return e.isBm ? 1.0 : m_bs[e.index].d;
}

// Only bm and bs are written, in their stored order. m_surfaceIndex is rebuilt from them whenever
// the record is read again.
void N4TrackSegment::Write(Util::BinaryStream& stream, U32)
{
    N4Archiver& archive = Archive();
    if (!archive.BeginObject(*this, g_N4ArchiverTrackSegment, m_fileOffset))
        return;
    archive.WriteS32(1);
    archive.WriteS32(0);
    archive.WriteS32(m_version);
    WriteReferences(archive, stream, m_xSections.Items());
    WriteReferences(archive, stream, m_fSections.Items());
    WriteReferences(archive, stream, m_wSections.Items());
    archive.WriteS32(m_type);
    archive.WriteF64(m_startX);
    archive.WriteF64(m_startY);
    archive.WriteF64(m_startHeading);
    archive.WriteF64(m_endX);
    archive.WriteF64(m_endY);
    archive.WriteF64(m_endHeading);
    archive.WriteU8(m_bytes[0]);
    archive.WriteU8(m_bytes[1]);
    if (m_version < 2)
        return;
    archive.WriteU32(U32(m_bm.size()));
    if (!m_bm.empty())
    {
        archive.WriteU32(U32(m_bm.size() * BmSize));
        for (const BmRecord& r : m_bm)
        {
            archive.WriteF32(r.a);
            archive.WriteF32(r.b);
            archive.WriteS32(r.c);
        }
    }
    archive.WriteU32(U32(m_bs.size()));
    if (!m_bs.empty())
    {
        archive.WriteU32(U32(m_bs.size() * BsSize));
        for (const BsRecord& r : m_bs)
        {
            archive.WriteF32(r.a);
            archive.WriteF32(r.b);
            archive.WriteF32(r.c);
            archive.WriteF32(r.d);
        }
    }
}
} // namespace Velmo::Papy
