/*
 * Declares the bounding-box node as a GPLNode over the ThreeDObjectBoundingBox interface. It holds
 * only ids: corners resolve to vertices through the file on GetVertex, and the child resolves
 * through Child on GetChild.
 */
#pragma once
// Eight corner vertices around one child (type word 25, 40 bytes): type, eight vertex ids,
// child reference.
#include <array>
#include <string>

#include "Papy/GPL/GPLNode.h"
#include "Papy/Model/ThreeDObjectBoundingBox.h"
#include "Util/RecordReader.h"
#include "Util/WalkList.h"

namespace Velmo::Papy
{
class GPLBoundingBox : public GPLNode<ThreeDObjectBoundingBox>
{
public:
    static constexpr U32 TypeWord = 25;

    GPLBoundingBox(GPLTdoFile& file, int id, Util::RecordReader& reader);
    GPLBoundingBox(GPLTdoFile& file, int id, const std::array<U32, 8>& vertexIds, U32 childId);

    Util::CountedPointer<ThreeDObject> GetChild() const override { return Child(m_childId); }
    Vertex GetVertex(int i) const override;
    int GetVertexId(int i) const override;
    void SetVertexId(int i, int id) override;

    std::string GetType() const override { return "25"; }
    void Write(Util::BinaryStream& stream, U32 offset) override;

private:
    U32 m_childId;
    // The reading constructor fills this list, which is preset to VertexCount entries; the other
    // constructor replaces it with the eight ids it is given.
    Util::WalkList<U32> m_vertexIds = Util::WalkList<U32>(VertexCount);
};
} // namespace Velmo::Papy
