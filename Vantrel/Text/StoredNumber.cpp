/*
 * Derives each stored number's limits from one table row of bit width, signedness and float flag,
 * looked up by the enumeration's value.
 */
#include "Vantrel/Text/StoredNumber.h"

#include <cfloat>
#include <cmath>

#include "Util/Exception.h"

namespace
{
struct Storage
{
    StoredNumber stored;
    int bits;
    bool isSigned;
    bool isFloat;
};

// In the order of the enumeration.
constexpr Storage Storages[] = {
    {StoredNumber::Signed8, 8, true, false},     {StoredNumber::Unsigned8, 8, false, false},
    {StoredNumber::Signed16, 16, true, false},   {StoredNumber::Unsigned16, 16, false, false},
    {StoredNumber::Signed32, 32, true, false},   {StoredNumber::Unsigned32, 32, false, false},
    {StoredNumber::Single, 32, true, true},      {StoredNumber::Double, 64, true, true},
};

const Storage& Of(StoredNumber stored)
{
    const auto at = static_cast<std::size_t>(stored);
    // Checks that the row found by position is the enumerator's own, so the table must follow the
    // enumeration order.
    VELMO_ASSERT(at < std::size(Storages) && Storages[at].stored == stored);
    return Storages[at];
}

const Storage& OfInteger(StoredNumber stored)
{
    const Storage& storage = Of(stored);
    VELMO_ASSERT(!storage.isFloat);
    return storage;
}
} // namespace

bool StoredNumbers::IsInteger(StoredNumber stored)
{
    return !Of(stored).isFloat;
}

std::int64_t StoredNumbers::Minimum(StoredNumber stored)
{
    const Storage& storage = OfInteger(stored);
    // Signed16 gives -(1 << 15) = -32768; unsigned storages start at 0.
    return storage.isSigned ? -(std::int64_t(1) << (storage.bits - 1)) : 0;
}

std::int64_t StoredNumbers::Maximum(StoredNumber stored)
{
    const Storage& storage = OfInteger(stored);
    // Signed16 gives (1 << 15) - 1 = 32767; Unsigned32 gives (1 << 32) - 1 = 4294967295.
    return (std::int64_t(1) << (storage.isSigned ? storage.bits - 1 : storage.bits)) - 1;
}

double StoredNumbers::Largest(StoredNumber stored)
{
    const Storage& storage = Of(stored);
    VELMO_ASSERT(storage.isFloat);
    return storage.bits == 32 ? double(FLT_MAX) : DBL_MAX;
}

bool StoredNumbers::Holds(StoredNumber stored, double value)
{
    if (!std::isfinite(value))
        return false;
    // Any finite double fits Double; storages under 64 bits go on to Largest, which accepts float
    // storages only.
    if (Of(stored).bits == 64)
        return true;
    // Half a unit in the last place of the largest single is 2^103; a tie rounds to the even
    // neighbour, the infinity.
    return std::fabs(value) < Largest(stored) + std::ldexp(1.0, 103);
}
