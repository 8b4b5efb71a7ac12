/*
 * Reads one track record from an N4 archive and writes the same layout back. The constructor
 * checks the reserved words, the version and each array's byte count before it reads the array,
 * and stops through the archive's Fail on any mismatch. It reads the segment count early but the
 * segment references last. The getters turn stored ids into child nodes through Child, and the
 * three bump map getters share GetBumpMap's bounds checks. Write emits the fields in the order
 * they are read, and each list's children follow its byte count through WriteChild.
 */
#include "Papy/N4/N4Track.h"

#include "Util/Exception.h"

namespace Velmo::Papy
{
const N4ArchiverTrack g_N4ArchiverTrack;

namespace
{
// A version-6 record stores exactly this many doubles, and they go into m_values.
constexpr int Version6ValueCount = 21;
// Each record is a 16-byte name, four floats of size and four floats of distance: 16 + 16 + 16 =
// 48 bytes.
constexpr U32 BumpMapSize = 48;
} // namespace

N4Track::N4Track(N4TdoFile& file, N4Archiver& archive, int id, U64 position) : N4Node(file, id, position)
{
    archive.Expect(1, "N4 ptf Track reserved0 not 1");
    archive.Expect(0, "N4 ptf Track reserved1 not 0");
    m_version = archive.ReadS32();
    if (m_version != 6 && m_version != 8)
        archive.Fail("N4 ptf Track unsupported version");
    // The count is read here, but the segment references come at the very end of the record, so it
    // is held until the last ReadReferences call.
    const U32 segmentCount = archive.ReadU32();
    m_nightTime = archive.ReadU8();
    // Version 6 leaves the ambient colour and sky rotation at 0 and the bump maps empty. Version 8
    // leaves m_values empty, so GetFloatCount answers 0.
    if (m_version == 6)
        m_values = archive.ReadF64Vector(Version6ValueCount);
    else
    {
        for (double& component : m_ambient)
            component = archive.ReadF64();
        m_skyRotation = archive.ReadF32();
        const U32 count = archive.ReadU32();
        // The byte count is stored only for a non-empty list, as for the details and objects.
        if (count != 0)
        {
            // Widening to U64 keeps count x 48 from wrapping in 32 bits; for example, 3 bump maps
            // need a stored byte count of 144.
            if (U64(archive.ReadU32()) != U64(count) * BumpMapSize)
                archive.Fail("N4 ptf Track bump map array size mismatch");
            archive.Require(count, BumpMapSize);
            m_bumpMaps.resize(count);
            for (BumpMap& bump : m_bumpMaps)
            {
                bump.name.Read(archive);
                for (F32& size : bump.sizes)
                    size = archive.ReadF32();
                for (F32& distance : bump.distances)
                    distance = archive.ReadF32();
            }
        }
    }
    archive.Expect(0, "N4 ptf Track reserved3 not 0");
    // For details and trackside objects, a count of 0 means no byte count word follows, so
    // ReadReferences is skipped.
    U32 count = archive.ReadU32();
    if (count != 0)
        ReadReferences(archive, m_details.Items(), count, "N4 ptf Track detail array size mismatch");
    count = archive.ReadU32();
    if (count != 0)
        ReadReferences(archive, m_tracksideObjects.Items(), count, "N4 ptf Track tso array size mismatch");
    // Segments always go through ReadReferences, so a byte count word is read even when
    // segmentCount is 0, and it must then be 0.
    ReadReferences(archive, m_segments.Items(), segmentCount, "N4 ptf Track segment array size mismatch");
    // The walks and the places along the track cast each segment to its kind.
    RequireKind<ThreeDObjectTrackSegment>(archive, m_segments.Items(), "N4 ptf Track segment of another kind");
}

// Reads the byte count, which must equal count x 4 (5 references need 20), and then count object
// ids in order. It does not check count itself, so callers decide whether the byte count is
// present.
void N4Track::ReadReferences(N4Archiver& archive, std::vector<int>& ids, U32 count, const char* sizeMessage)
{
    if (U64(archive.ReadU32()) != U64(count) * 4)
        archive.Fail(sizeMessage);
    archive.Require(count, 4);
    ids.reserve(count);
    for (U32 i = 0; i < count; ++i)
        ids.push_back(archive.ReadObject());
}

// A version-8 record has no values, so every index fails this assertion.
double N4Track::GetFloat(int i) const
{
    VELMO_ASSERT(i >= 0 && i < int(m_values.size()));
    return m_values[i];
}

Colour N4Track::GetAmbientColour() const
{
    // The stored doubles are narrowed to float, and alpha is always 1.
    return Colour(float(m_ambient[0]), float(m_ambient[1]), float(m_ambient[2]), 1.0f);
}

Util::CountedPointer<ThreeDObject> N4Track::GetDetail(int i) const
{
    VELMO_ASSERT(i >= 0 && i < int(m_details.size()));
    return Child(m_details[i]);
}

Util::CountedPointer<ThreeDObject> N4Track::GetTracksideObject(int i) const
{
    VELMO_ASSERT(i >= 0 && i < int(m_tracksideObjects.size()));
    return Child(m_tracksideObjects[i]);
}

// The result of Child is assigned into a segment-typed pointer. The constructor's RequireKind
// check on every segment id is what this conversion relies on.
Util::CountedPointer<ThreeDObjectTrackSegment> N4Track::GetSegment(int i) const
{
    VELMO_ASSERT(i >= 0 && i < int(m_segments.size()));
    Util::CountedPointer<ThreeDObjectTrackSegment> segment;
    segment = Child(m_segments[i]);
    return segment;
}

// j is only range-checked against the four sizes and distances. The same record comes back for any
// j, and the callers index with j themselves.
const N4Track::BumpMap& N4Track::GetBumpMap(int i, int j) const
{
    VELMO_ASSERT(i >= 0 && i < int(m_bumpMaps.size()));
    VELMO_ASSERT(j >= 0 && j < 4);
    return m_bumpMaps[i];
}

std::string N4Track::GetBumpMapName(int i) const
{
    return GetBumpMap(i, 0).name.GetText();
}

double N4Track::GetBumpMapSize(int i, int j) const
{
    return GetBumpMap(i, j).sizes[j];
}

double N4Track::GetBumpMapDistance(int i, int j) const
{
    return GetBumpMap(i, j).distances[j];
}

// The offset argument is unused. When BeginObject returns false, nothing of this record is
// written.
void N4Track::Write(Util::BinaryStream& stream, U32)
{
    N4Archiver& archive = Archive();
    if (!archive.BeginObject(*this, g_N4ArchiverTrack, m_fileOffset))
        return;
    archive.WriteS32(1);
    archive.WriteS32(0);
    archive.WriteS32(m_version);
    // The segment count goes out here, in the reader's order, although the segment references are
    // written last.
    archive.WriteU32(U32(m_segments.size()));
    archive.WriteU8(m_nightTime);
    if (m_version == 6)
        archive.WriteF64s(m_values.data(), m_values.size());
    else
    {
        for (double component : m_ambient)
            archive.WriteF64(component);
        archive.WriteF32(m_skyRotation);
        archive.WriteU32(U32(m_bumpMaps.size()));
        if (!m_bumpMaps.empty())
        {
            // Byte count is the number of bump maps x 48, matching the check the constructor
            // makes.
            archive.WriteU32(U32(m_bumpMaps.size() * BumpMapSize));
            for (const BumpMap& bump : m_bumpMaps)
            {
                bump.name.Write(archive);
                for (F32 size : bump.sizes)
                    archive.WriteF32(size);
                for (F32 distance : bump.distances)
                    archive.WriteF32(distance);
            }
        }
    }
    archive.WriteS32(0);
    // sizeWhenEmpty is true only for segments, to mirror the reader. The reader always expects the
    // segment byte count but skips it for empty detail and trackside lists. Each child is written
    // right after the byte count.
    auto writeList = [&](const std::vector<int>& ids, bool sizeWhenEmpty) {
        if (!ids.empty() || sizeWhenEmpty)
            archive.WriteU32(U32(ids.size() * 4));
        for (int id : ids)
            WriteChild(id, stream);
    };
    // The count is written here because writeList writes only the byte count and the children.
    archive.WriteU32(U32(m_details.size()));
    writeList(m_details.Items(), false);
    archive.WriteU32(U32(m_tracksideObjects.size()));
    writeList(m_tracksideObjects.Items(), false);
    writeList(m_segments.Items(), true);
}
} // namespace Velmo::Papy
