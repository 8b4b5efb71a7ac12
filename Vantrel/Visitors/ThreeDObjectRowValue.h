#pragma once
// The value of one row of the field pane: a text, or numbers in one of the pane's formats
// (ValueFormat), written out only when a sink asks for the text. So the pane and the check
// read the same rows: the pane shows the texts, the check tests the numbers (a value of no
// numbers is finite), and neither formats what it does not need.
#include <initializer_list>
#include <string>

namespace Velmo::Papy
{
class BoundingBox;
class Colour;
class Normal;
class Plane;
class TextureVertex;
class Vertex;
} // namespace Velmo::Papy

class ThreeDObjectRowValue
{
public:
    // A text as it is shown.
    ThreeDObjectRowValue(std::string text) : m_text(std::move(text)) {}
    ThreeDObjectRowValue(const char* text) : m_text(text) {}

    // The numbers of the formats of ValueFormat of the same names, as they are shown (an angle
    // in degrees).
    static ThreeDObjectRowValue Fixed(double value);
    static ThreeDObjectRowValue Angle(double radians);
    static ThreeDObjectRowValue Degrees(double degrees);
    static ThreeDObjectRowValue Colour(const Velmo::Papy::Colour& colour);
    static ThreeDObjectRowValue Vertex(const Velmo::Papy::Vertex& vertex);
    static ThreeDObjectRowValue Vertex(const Velmo::Papy::Normal& normal);
    static ThreeDObjectRowValue Vertex(double x, double y, double z);
    static ThreeDObjectRowValue TextureVertex(const Velmo::Papy::TextureVertex& vertex);
    static ThreeDObjectRowValue TextureVertex(double u, double v);
    static ThreeDObjectRowValue Plane(const Velmo::Papy::Plane& plane);
    // The empty box shows no number.
    static ThreeDObjectRowValue Box(const Velmo::Papy::BoundingBox& box);

    std::string GetText() const { return m_format != nullptr ? m_format(m_numbers) : m_text; }
    // Whether the value shows numbers, and whether each of them is finite.
    bool HasNumbers() const { return m_count > 0; }
    bool IsFinite() const;

private:
    static constexpr int MaxNumbers = 6;
    typedef std::string (*Format)(const double* numbers);

    ThreeDObjectRowValue(Format format, std::initializer_list<double> numbers);

    std::string m_text;
    Format m_format = nullptr;
    double m_numbers[MaxNumbers] = {};
    int m_count = 0;
};
