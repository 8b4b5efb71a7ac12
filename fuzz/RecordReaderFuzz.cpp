// Runs a sequence of reads, decoded from the input, on record readers (over memory, and over
// a window stream onto a memory stream) and on a plain model (the bytes, and for each open
// reader its start, size and position). Values, positions, count checks and which operations
// fail must agree with the model; slices nest.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Util/Exception.h"
#include "Util/MemoryStream.h"
#include "Util/RecordReader.h"
#include "Util/StreamIO.h"
#include "Util/WindowStream.h"
#include "Judge.h"

using namespace Velmo;
using namespace Velmo::Util;

namespace
{
// One judge for the whole process, made on first use, so every step's finding is reported under
// the same harness name.
VelmoFuzz::Judge& TheJudge()
{
    static VelmoFuzz::Judge judge("RecordReaderFuzz");
    return judge;
}

// Adds the step's index to the finding so that the failing triple of the input can be found.
void Fail(const char* what, size_t step)
{
    TheJudge().Finding(what, "operation " + std::to_string(step));
}

// The expected state of one open reader: start is its first byte's offset into bytes, size its
// length, and position how far it has read; position never passes size because the model advances
// only when consumed fits Left.
struct Model
{
    U64 start, size, position;
    U64 Left() const { return size - position; }
};

// The low two bits of scale pick a range: 0 to 8, 0 to 255, multiples of 2^24 (code 3 gives
// 50331648), or values near 2^64 that test overflow in size checks; e.g. code 20, scale 4 gives 20
// % 9 = 2.
U64 SizeOf(U8 code, U8 scale)
{
    switch (scale % 4)
    {
    case 0:
        return code % 9;
    case 1:
        return code;
    case 2:
        return U64(code) << 24;
    default:
        return ~U64(0) - code;
    }
}
} // namespace

static int Run(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte says how many of the following triples are operations; the rest is the
    // data read.
    size_t operations = std::min<size_t>(data[0] % 48, (size - 1) / 3);
    const U8* ops = data + 1;
    std::vector<U8> bytes(data + 1 + 3 * operations, data + size);

    // The window sits two bytes into its parent, so that window offsets differ from the parent's.
    std::vector<U8> parentBytes{0xAA, 0xBB};
    parentBytes.insert(parentBytes.end(), bytes.begin(), bytes.end());
    // The trailing byte gives the parent content past the window's end.
    parentBytes.push_back(0xCC);
    CountedPointer<BinaryStream> parent(new MemoryStream(parentBytes, "parent"));
    WindowStream window(parent, "window", 2, bytes.size());

    // The three stacks move in lockstep: each back is the reader the next operation uses; op 6
    // pushes a slice and op 7 pops, never below the first.
    std::vector<RecordReader> memory{RecordReader(bytes.data(), bytes.size(), "fuzz")};
    std::vector<RecordReader> streamed{RecordReader(window)};
    std::vector<Model> model{{0, bytes.size(), 0}};

    for (size_t step = 0; step < operations; ++step)
    {
        // Op's low three bits pick the operation, bit 7 moves the parent, and bits 3 to 7 give
        // case 5's element size.
        U8 op = ops[3 * step], code = ops[3 * step + 1], scale = ops[3 * step + 2];
        U64 n = SizeOf(code, scale);
        // Taken before the readers run; the model changes only after both have done the operation.
        Model& m = model.back();
        for (int which = 0; which < 2; ++which)
        {
            RecordReader& r = which == 0 ? memory.back() : streamed.back();
            // Moving the parent before the streamed reader's turn checks that it keeps its own
            // position apart from the parent's.
            if (which == 1 && (op & 0x80))
                parent->Seek(code); // something else moves the shared parent
            if (r.Tell() != m.position || r.Remaining() != m.Left() || r.AtEnd() != (m.Left() == 0))
                Fail("position or size differ", step);
            // A throw when the model says the operation fits, or success when it does not, is a
            // finding.
            bool fits = true;
            try
            {
                switch (op % 8)
                {
                case 0:
                {
                    fits = m.Left() >= 4;
                    U32 value = r.ReadU32();
                    if (value != DecodeLE<U32>(bytes.data() + m.start + m.position))
                        Fail("u32 differs", step);
                    break;
                }
                case 1:
                {
                    // Code's low two bits give 1, 2, 4 or 8 bytes, expected as a little-endian
                    // number.
                    unsigned width = 1u << (code % 4);
                    fits = m.Left() >= width;
                    U64 value = width == 1 ? r.ReadU8() : width == 2 ? r.ReadU16() : width == 4 ? r.ReadU32() : r.ReadU64();
                    U64 expected = 0;
                    for (unsigned i = 0; i < width; ++i)
                        expected |= U64(bytes[m.start + m.position + i]) << (8 * i);
                    if (value != expected)
                        Fail("number differs", step);
                    break;
                }
                case 2:
                {
                    fits = m.Left() >= n;
                    // Counts of 4096 or more are only skipped, so that no buffer of up to 2^64
                    // bytes is made.
                    std::vector<U8> out(n < 4096 ? n : 0);
                    if (n < 4096)
                    {
                        r.ReadBytes(out.data(), n);
                        if (n != 0 && std::memcmp(out.data(), bytes.data() + m.start + m.position, n) != 0)
                            Fail("bytes differ", step);
                    }
                    else
                        r.Skip(n);
                    break;
                }
                case 3:
                {
                    fits = m.Left() >= n;
                    std::string text = r.ReadFixedString(n);
                    const U8* field = bytes.data() + m.start + m.position;
                    size_t length = 0;
                    // The expected string ends at the first zero byte or after n bytes.
                    while (length < n && field[length] != 0)
                        ++length;
                    if (text != std::string(reinterpret_cast<const char*>(field), length))
                        Fail("string differs", step);
                    break;
                }
                case 4:
                    fits = m.Left() >= n;
                    r.Skip(n);
                    break;
                case 5:
                {
                    // Op's bits 3 to 7 serve as the code and scale's upper bits as the scale.
                    U64 elementSize = SizeOf(U8(op >> 3), scale >> 2);
                    // The product is taken in 128 bits so that it cannot wrap: n = 2^64 - 6 with
                    // element size 2 gives about 2^65, more than Left, so false.
                    bool expected = elementSize == 0 || (unsigned __int128)n * elementSize <= m.Left();
                    if (r.Fits(n, elementSize) != expected)
                        Fail("count check differs", step);
                    fits = expected;
                    // Must throw XFileRead exactly when expected is false; the catch below judges
                    // it.
                    r.CheckCount(n, elementSize);
                    break;
                }
                case 6:
                    fits = m.Left() >= n;
                    if (which == 0)
                        memory.push_back(r.Slice(n));
                    else
                        streamed.push_back(r.Slice(n));
                    break;
                default:
                    if (which == 0 && memory.size() > 1)
                        memory.pop_back();
                    if (which == 1 && streamed.size() > 1)
                        streamed.pop_back();
                    break;
                }
                if (!fits)
                    Fail("an operation beyond the end succeeded", step);
            }
            catch (const XFileRead&)
            {
                if (fits)
                    Fail("an operation within the reader failed", step);
            }
        }
        // Advance the model once both readers did the operation.
        bool fits = true;
        U64 consumed = 0;
        switch (op % 8)
        {
        case 0:
            consumed = 4;
            break;
        case 1:
            consumed = 1u << (code % 4);
            break;
        case 2:
        case 3:
        case 4:
        case 6:
            consumed = n;
            break;
        default:
            break;
        }
        fits = consumed <= m.Left();
        if (op % 8 == 6 && fits)
        {
            // The slice starts at the absolute offset of the current position: start 4, position 3
            // and n 5 give {7, 5, 0}, and the parent moves to 8.
            Model slice{m.start + m.position, n, 0};
            m.position += n;
            // Pushed after the last use of m, since the push may move model's elements and leave m
            // dangling.
            model.push_back(slice);
        }
        else if (op % 8 == 7)
        {
            // The first model, like the first readers, is never popped.
            if (model.size() > 1)
                model.pop_back();
        }
        else if (fits)
            m.position += consumed;
    }
    return 0;
}

// What escapes a run uncaught is a finding too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TheJudge().Must("the operations", [&] { Run(data, size); });
    return 0;
}
