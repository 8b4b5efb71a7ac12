/*
 * Packs one row's value as a formatter plus up to MaxNumbers doubles, so a sink can read the
 * numbers or ask for the written text. Each factory pairs a captureless lambda with the field's
 * components. The lambda gets the stored array back, rebuilds the model value and hands it to
 * ValueFormat.
 */
#include "Vantrel/Visitors/ThreeDObjectRowValue.h"

#include <cmath>

#include "Papy/Model/BoundingBox.h"
#include "Papy/Model/Colour.h"
#include "Papy/Model/Normal.h"
#include "Papy/Model/Plane.h"
#include "Papy/Model/TextureVertex.h"
#include "Papy/Model/Vertex.h"
#include "Util/Angles.h"
#include "Util/Exception.h"
#include "Vantrel/Visitors/ValueFormat.h"

using namespace Velmo;
using F = ValueFormat;

// The numbers are copied in the order given, so n[0] is the first. The assert keeps the six of a
// box, the longest list here, within MaxNumbers.
ThreeDObjectRowValue::ThreeDObjectRowValue(Format format, std::initializer_list<double> numbers) : m_format(format)
{
    VELMO_ASSERT(numbers.size() <= MaxNumbers);
    for (double number : numbers)
        m_numbers[m_count++] = number;
}

// Stops at the first NaN or infinity among the stored numbers; a value with no numbers counts as
// finite.
bool ThreeDObjectRowValue::IsFinite() const
{
    for (int i = 0; i < m_count; ++i)
        if (!std::isfinite(m_numbers[i]))
            return false;
    return true;
}

ThreeDObjectRowValue ThreeDObjectRowValue::Fixed(double value)
{
    return {[](const double* n) { return F::Fixed(n[0]); }, {value}};
}

ThreeDObjectRowValue ThreeDObjectRowValue::Angle(double radians)
{
    // The number shown is in degrees: a huge angle in radians can be an infinity in degrees.
    return Degrees(Util::RadiansToDegrees(radians));
}

ThreeDObjectRowValue ThreeDObjectRowValue::Degrees(double degrees)
{
    return {[](const double* n) { return F::Degrees(n[0]); }, {degrees}};
}

ThreeDObjectRowValue ThreeDObjectRowValue::Colour(const Papy::Colour& c)
{
    // The components are floats: back to float they are what they were.
    return {[](const double* n) { return F::Colour(Papy::Colour(float(n[0]), float(n[1]), float(n[2]), float(n[3]))); },
            {c.GetRed(), c.GetGreen(), c.GetBlue(), c.GetAlpha()}};
}

ThreeDObjectRowValue ThreeDObjectRowValue::Vertex(double x, double y, double z)
{
    return {[](const double* n) { return F::Vertex(n[0], n[1], n[2]); }, {x, y, z}};
}

ThreeDObjectRowValue ThreeDObjectRowValue::Vertex(const Papy::Vertex& vertex)
{
    // A normal uses the vertex formatter, so both give three numbers in x, y, z order and the same
    // text.
    return Vertex(vertex.GetX(), vertex.GetY(), vertex.GetZ());
}

ThreeDObjectRowValue ThreeDObjectRowValue::Vertex(const Papy::Normal& normal)
{
    return Vertex(normal.GetX(), normal.GetY(), normal.GetZ());
}

ThreeDObjectRowValue ThreeDObjectRowValue::TextureVertex(double u, double v)
{
    return {[](const double* n) { return F::TextureVertex(n[0], n[1]); }, {u, v}};
}

ThreeDObjectRowValue ThreeDObjectRowValue::TextureVertex(const Papy::TextureVertex& vertex)
{
    return TextureVertex(vertex.GetU(), vertex.GetV());
}

ThreeDObjectRowValue ThreeDObjectRowValue::Plane(const Papy::Plane& p)
{
    // The coefficients go in a, b, c, d order, which the lambda reads back as n[0] to n[3].
    return {[](const double* n) { return F::Plane(Papy::Plane(n[0], n[1], n[2], n[3])); },
            {p.GetA(), p.GetB(), p.GetC(), p.GetD()}};
}

ThreeDObjectRowValue ThreeDObjectRowValue::Box(const Papy::BoundingBox& box)
{
    // An empty box is formatted at once rather than from corner numbers.
    if (box.IsEmpty())
        return F::Box(box);
    const Papy::Vertex &low = box.MinVertex, &high = box.MaxVertex;
    // Slots 0 to 2 hold the low corner and 3 to 5 the high one. For example, a box from (0,0,0) to
    // (1,2,3) is stored as 0,0,0,1,2,3.
    return {[](const double* n) {
                // The corners set as they were read: a box of the file need not be in order.
                Papy::BoundingBox corners;
                corners.MinVertex = Papy::Vertex(n[0], n[1], n[2]);
                corners.MaxVertex = Papy::Vertex(n[3], n[4], n[5]);
                return F::Box(corners);
            },
            {low.GetX(), low.GetY(), low.GetZ(), high.GetX(), high.GetY(), high.GetZ()}};
}
