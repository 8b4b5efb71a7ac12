/*
 * Builds a pane label: a negative index leaves it bare, otherwise a blank and the decimal index
 * follow.
 */
#include "Vantrel/Visitors/ThreeDObjectRowSink.h"

#include "Vantrel/Visitors/ValueFormat.h"

std::string ThreeDObjectRowSink::Label(const char* label, int index)
{
    std::string text = label;
    if (index < 0)
        return text;
    text += ' ';
    ValueFormat::AppendUnsigned(text, Velmo::U32(index));
    return text;
}
