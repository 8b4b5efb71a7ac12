#pragma once
// How a harness judges one of our errors: the reader's refusal of a bad input (a file-format,
// stream or usage error, or an assertion of the table of named refusals), or a finding (any
// other assertion), which ends the run as a crash does so that libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

#include "Support/NamedAssertions.h"
#include "Util/Exception.h"

namespace VelmoFuzz
{
// Returns when the error is a refusal; aborts with its text otherwise.
inline void Refused(const Velmo::Util::Exception& error)
{
    if (VelmoTest::IsRefusal(error))
        return;
    std::fprintf(stderr, "finding: an assertion that refuses no file\n%s", error.GetText().c_str());
    std::abort();
}
} // namespace VelmoFuzz
