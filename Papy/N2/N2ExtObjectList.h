/*
 * Exposes a type-12 record as an external-object list: one child plus indexed entries. Both are
 * stored as node ids and resolved to objects through Child on each access. AppendChildIds reports
 * the same ids, child first.
 */
#pragma once
// Type 12: a child reference, a count and that many references to external-object entries.
#include <string>
#include <vector>

#include "Papy/Model/ThreeDObjectChildReferences.h"
#include "Papy/Model/ThreeDObjectExtObjectList.h"
#include "Papy/N2/N2Node.h"
#include "Util/RecordReader.h"
#include "Util/WalkList.h"

namespace Velmo::Papy
{
class N2ExtObjectList : public N2Node<ThreeDObjectExtObjectList>, public ThreeDObjectChildReferences
{
public:
    static constexpr U8 Type = 12;

    N2ExtObjectList(N2TdoFile& file, Util::RecordReader& reader, int id);

    Util::CountedPointer<ThreeDObject> GetChild() const override { return Child(m_childId); }
    int GetObjectCount() const override { return int(m_entryIds.size()); }
    Util::CountedPointer<ThreeDObject> GetObject(int i) const override { return Child(m_entryIds[At(m_entryIds, i)]); }

    void AppendChildIds(std::vector<U32>& ids) const override;
    std::string GetType() const override { return "12"; }
    void Write(Util::BinaryStream& stream, U32 offset) override;

private:
    // Node id of the child, taken from the record's first word.
    int m_childId;
    // Node ids of the entries, in record order; the count is their size.
    Util::WalkList<int> m_entryIds;
};
} // namespace Velmo::Papy
