#pragma once
// How a harness judges one of our errors met before its load succeeded, or in a question to
// what loaded: the reader's refusal of a bad input (a file-format, stream or usage error, or an
// assertion of the table of named refusals), or a finding (any other assertion), which ends the
// run as a crash does so that libFuzzer keeps the input. The whole rule is the Judge's
// (Judge.h); this is its load rule for a caller that has no judge at hand.
#include "Judge.h"

namespace VelmoFuzz
{
// Returns when the error is a refusal; aborts with its text otherwise.
inline void Refused(const Velmo::Util::Exception& error)
{
    Judge("fuzz").Refused(error);
}
} // namespace VelmoFuzz
