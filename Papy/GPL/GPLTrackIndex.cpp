/*
 * Holds a track's index numbers as signed ints, taken from a loaded number list or from a caller's
 * vector. Write emits them back as a number-list record: type word 16, the count, then each
 * number.
 */
#include "Papy/GPL/GPLTrackIndex.h"

#include "Papy/GPL/GPLListContents.h"
#include "Papy/GPL/GPLRecord.h"
#include "Util/Exception.h"

namespace Velmo::Papy
{
GPLTrackIndex::GPLTrackIndex(GPLTdoFile& file, const ThreeDObjectNumberList& nl)
    : GPLNode(file, nl.GetId(), U32(nl.GetFileOffset()))
{
    std::vector<U32> numbers = GPLListContents::Numbers(nl);
    m_numbers.assign(numbers.begin(), numbers.end());
}

GPLTrackIndex::GPLTrackIndex(GPLTdoFile& file, int id, std::vector<int> numbers)
    : GPLNode(file, id, 0), m_numbers(std::move(numbers))
{
}

int GPLTrackIndex::GetIndex(int i) const
{
    VELMO_ASSERT(i >= 0 && i < GetIndexCount());
    return m_numbers[i];
}

void GPLTrackIndex::Write(Util::BinaryStream& stream, U32 offset)
{
    SetFileOffset(offset);
    // The size is 8 bytes for the type word and count plus 4 per number, so 3 numbers give a
    // 20-byte record.
    GPLRecord::Writer record(4 * (m_numbers.size() + 2));
    record.U32(16).U32(U32(m_numbers.size()));
    // A negative number goes out as its two's-complement bit pattern, since the int is converted
    // to U32.
    for (int number : m_numbers)
        record.U32(U32(number));
    record.WriteTo(stream);
}
} // namespace Velmo::Papy
