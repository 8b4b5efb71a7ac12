#pragma once
// The assertions by which the library refuses a damaged file, known by their expression texts
// (and, for a text as common as "false", the source units that raise it). A reader that meets
// one of them has refused the file as it is meant to; any other assertion reached from a
// file's bytes is a fault of ours, found like a crash. The fuzzing harnesses and the
// robustness tests judge what they catch by this table.
//
//     catch (const Velmo::Util::XAssertion& e) { if (!VelmoTest::IsNamedAssertion(e)) Report(e); }
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "Util/Exception.h"

namespace VelmoTest
{
struct NamedAssertion
{
    const char* expression;
    // The source units (file names without folder or extension) that may raise it; empty:
    // any unit.
    std::initializer_list<const char*> units;
};

inline const NamedAssertion NamedAssertions[] = {
    // Packed data: the implode wrapper and the bitmap sections that unpack through it.
    {"result == CMP_NO_ERROR && dp.InBytesRemaining == 0", {"PkCompression"}},
    {"result_size == UncompressedDataSize", {"GPLBMAPSection"}},
    {"CompressedDataSize == UncompressedDataSize", {"GPLBMAPSection"}},
    {"FindColour(colour, index)", {}},
    // 3D objects: ids, tables and boxes looked up when the tree is walked.
    {"p != SubObjects.end()", {}},
    {"id < GetVertexCount()", {}},
    {"id < Vertices.size()", {}},
    {"id < Planes.size()", {}},
    {"id < Normals.size()", {}},
    {"i != Strings.end()", {}},
    {"p != DisplayClasses.end()", {}},
    {"MaxVertex.GetX() >= MinVertex.GetX()", {"BoundingBox"}},
    {"MaxVertex.GetY() >= MinVertex.GetY()", {"BoundingBox"}},
    {"MaxVertex.GetZ() >= MinVertex.GetZ()", {"BoundingBox"}},
    // The typed lists of GPL and N2 tracks and cars.
    {"object_count == 8", {"GPLTrackDetailSplit", "N2TrackDetailSplit"}},
    {"number_count == 4", {"GPLTrackLink"}},
    {"ol.GetChildCount() == 2", {"GPLTrackRoot"}},
    {"ol.GetChildCount() == 3", {"GPLCarRoot"}},
    {"object_count >= 3", {"GPLTrackSections", "N2TrackSubSection1"}},
    {"object_count >= 2", {"N2TrackSections"}},
    {"ol != 0", {"GPLTdoFile", "N2TdoFile"}},
    {"nl != 0", {"GPLTdoFile", "N2TdoFile"}},
    {"pcf != 0", {"N2TdoFile"}},
    {"nl.GetNumberCount() == 4", {"N2TrackLink"}},
    // The N4 archive and its records.
    {"p == LoadClassMap.end()", {"N4Archiver"}},
    {"p != LoadClassMap.end()", {"N4Archiver"}},
    {"length <= 1024L * 1024L", {"N4Archiver"}},
    {"buffer[length - 1] == 0", {"N4Archiver"}},
    {"root_id == 1", {"N4TdoFile"}},
    {"children.size() == 1", {"N4TdoFile"}},
    {"byte_count == vertex_count * sizeof(U32)", {}},
    {"array_size == vertex_count * sizeof(U32)", {}},
    {"array_size == vertex_count * sizeof(F64)", {}},
    {"array_size == vertex_count* sizeof(F64)", {}},
    {"array_size ==0", {}},
    {"array_size == 0 || array_size == VertexCount * sizeof(F64)", {"N4TextureCoords"}},
    {"array_size == has_texture_vertices * VertexCount * sizeof(F64)", {"N4TextureCoords"}},
    {"array_size == VertexCount * sizeof(F64)", {"N4TextureCoords"}},
    {"index < MorphedIndices[i].size()", {"N4RegionMorphVertexList"}},
    {"a != 0", {"N4FSection", "N4WSection"}},
    // Track geometry: corners whose ends do not meet one circle, distances beyond the lap.
    {"denominator1 != 0.0", {"ThreeDObjectTrackSegment"}},
    {"fabs(centre_x1 - centre_x2) < 0.001", {"ThreeDObjectTrackSegment"}},
    {"fabs(centre_y1 - centre_y2) < 0.001", {"ThreeDObjectTrackSegment"}},
    {"dividend <= divisor", {"TrkFile"}},
    {"it != Section3DLongitudeMap.end()", {"TrkFile"}},
    {"it != Section2DLongitudeMap.end()", {"TrkFile"}},
    {"i > 0", {"GPLTrkFile"}},
    {"Surfaces[i].From >= sur.From && Surfaces[i].To >= sur.To", {"GPLTrkFile"}},
    // Racing lines and cameras.
    {"longitude >= GetRecordLongitude(0)", {"LpFile"}},
    {"longitude <= GetRecordLongitude(GetRecordCount() - 1)", {"LpFile"}},
    {"index > 0", {"LpFile"}},
    {"index < Records.size()", {"LpFile"}},
    {"count == 1", {"GPLCamFile"}},
    // Codes a reader keeps as read and whose names or sizes are asked later: the enumerations'
    // names, the bitmap formats, the track codes of the GPL and ICR2 readers.
    {"false",
     {"WallType", "SurfaceType", "DisplayClass", "TrackFunction", "DynamicTSOType", "ComparisonOperator",
      "ThreeDObjectTrack", "GPLTrkFile", "ICR2TrkFile", "N4FSection", "N4Appearance", "N2TrackDetailSplit",
      "GPLBMAPSection", "N2BMAPSection", "N2MIPSection", "N4MipFile", "DIB", "Camera"}},
    // Unusable paths and folders, and a file of a kind its folder's game has no reader for.
    {"!Root", {"PapyDirectory"}},
    {"path_sep[depth] != 0", {"PapyDirectory"}},
    {"attributes != 0xFFFFFFFF && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0", {"PapyDirectory"}},
    {"HasFacet<FacetT>()", {"FileFactory"}},
};

// The unit as the table names it: ".\Papy\GPLTrkFile.cpp" -> "GPLTrkFile".
inline std::string_view AssertionUnitName(std::string_view unit)
{
    std::size_t slash = unit.find_last_of("\\/");
    if (slash != std::string_view::npos)
        unit.remove_prefix(slash + 1);
    return unit.substr(0, unit.find('.'));
}

// True when the assertion is one of the table's: a refusal of a damaged file.
inline bool IsNamedAssertion(const char* expression, const char* unit)
{
    for (const NamedAssertion& named : NamedAssertions)
    {
        if (std::strcmp(named.expression, expression) != 0)
            continue;
        if (named.units.size() == 0)
            return true;
        for (const char* name : named.units)
            if (AssertionUnitName(unit ? unit : "") == name)
                return true;
    }
    return false;
}

inline bool IsNamedAssertion(const Velmo::Util::XAssertion& assertion)
{
    return IsNamedAssertion(assertion.GetExpression(), assertion.GetFile());
}

// True when the error is a refusal: any of our errors other than an assertion, or a named one.
inline bool IsRefusal(const Velmo::Util::Exception& error)
{
    const auto* assertion = dynamic_cast<const Velmo::Util::XAssertion*>(&error);
    return assertion == nullptr || IsNamedAssertion(*assertion);
}
} // namespace VelmoTest
