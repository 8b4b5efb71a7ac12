#pragma once
// How a file stores a number that a field editor edits: an integer of 8, 16 or 32 bits, signed
// or not, or a float of single or double precision. What a field can hold follows from its
// storage alone, from one table: the integers from their width and sign, the floats their
// finite values.
#include <cstdint>

enum class StoredNumber
{
    Signed8,
    Unsigned8,
    Signed16,
    Unsigned16,
    Signed32,
    Unsigned32,
    Single,
    Double
};

class StoredNumbers
{
public:
    static bool IsInteger(StoredNumber stored);
    // The least and the greatest integer the storage holds (integers only).
    static std::int64_t Minimum(StoredNumber stored);
    static std::int64_t Maximum(StoredNumber stored);
    // The greatest finite magnitude of a float storage (floats only).
    static double Largest(StoredNumber stored);
    // Whether a finite double stays finite in a float storage: rounded to a single, a number up
    // to half a unit in the last place above the largest single still becomes the largest.
    static bool Holds(StoredNumber stored, double value);
};
