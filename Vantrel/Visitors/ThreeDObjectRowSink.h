#pragma once
// The field pane as the list visitor sees it: rows of a label and a value, added in order.
// Both texts are 8-bit strings in code page 1252 (the degree sign is the byte 0xB0); the pane
// converts them where it shows them.
#include <string>

#include "Vantrel/Visitors/ThreeDObjectRowValue.h"

class ThreeDObjectRowSink
{
public:
    virtual ~ThreeDObjectRowSink() = default;

    // Adds a row after the last one; a heading row has an empty value.
    virtual void AddRow(const std::string& label, const std::string& value) = 0;
    // Every row of a listing comes here first: its label, the index a repeated row carries
    // (-1: none) and its value. By default the row is added with both texts written out; a sink
    // that needs no texts (the check) reads the value itself.
    virtual void AddValue(const char* label, int index, const ThreeDObjectRowValue& value)
    {
        AddRow(Label(label, index), value.GetText());
    }

    // The label as the pane shows it: with a blank and the index in decimal behind it.
    static std::string Label(const char* label, int index);

protected:
    ThreeDObjectRowSink() = default;
    ThreeDObjectRowSink(const ThreeDObjectRowSink&) = default;
    ThreeDObjectRowSink& operator=(const ThreeDObjectRowSink&) = default;
};
