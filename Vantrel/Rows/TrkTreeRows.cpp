/*
 * Builds the track tree's items one level at a time. Root lists segments up to
 * TrkHint::MaxSegments, and a segment's code lists its trace, surface and wall sections, each kind
 * capped at TrkHint::MaxParts. Parent and Notice answer from codes and the segment count alone.
 */
#include "Vantrel/Rows/TrkTreeRows.h"

#include <algorithm>

#include "Papy/Track/Track.h"
#include "Vantrel/Rows/TrkHint.h"
#include "Vantrel/Rows/TrkText.h"

// Ties CutText's wording to the limit, so changing MaxSegments fails the build until the text
// follows.
static_assert(TrkHint::MaxSegments == 32767, "CutText names the number of segments listed");
const char* const TrkTreeRows::CutText = "The first 32,767 segments are listed.";

namespace
{
void AddParts(std::vector<TrkTreeItem>& items, int s, TrkPart kind, const char* label, int count)
{
    count = std::min(count, TrkHint::MaxParts);
    for (int p = 0; p < count; ++p)
        items.push_back(TrkTreeItem{label + TrkText::Integer(p), TrkHint::Part(s, kind, p), false, {}});
}

// Negative counts become 0, so the sum passed to reserve cannot wrap when converted to size_t.
int Clamp(int count)
{
    return std::clamp(count, 0, TrkHint::MaxParts);
}
} // namespace

TrkTreeItem TrkTreeRows::Root(const Velmo::Papy::Track* track)
{
    return TrkTreeItem{"root", TrkHint::Whole, track != nullptr && track->GetSegmentCount() > 0, {}};
}

void TrkTreeRows::AddChildren(const Velmo::Papy::Track* track, int hint, std::vector<TrkTreeItem>& items)
{
    if (track == nullptr)
        return;
    const int segments = track->GetSegmentCount();
    if (hint == TrkHint::Whole)
    {
        const int count = std::clamp(segments, 0, TrkHint::MaxSegments);
        items.reserve(items.size() + std::size_t(count));
        for (int s = 0; s < count; ++s)
        {
            auto segment = track->GetSegment(s);
            const bool parts = segment->GetXSectionCount() > 0 || segment->GetFSectionCount() > 0 ||
                               segment->GetWSectionCount() > 0;
            items.push_back(TrkTreeItem{"Segment " + TrkText::Integer(s), TrkHint::Segment(s), parts, {}});
        }
        return;
    }
    const int s = TrkHint::SegmentOf(hint);
    // Only a segment's own code opens its parts: a code that yields a segment index but is not
    // equal to Segment(s), such as a part's code, adds nothing.
    if (hint <= 0 || s < 0 || s >= std::min(segments, TrkHint::MaxSegments) || hint != TrkHint::Segment(s))
        return;
    auto segment = track->GetSegment(s);
    const int traces = segment->GetXSectionCount();
    const int surfaces = segment->GetFSectionCount();
    const int walls = segment->GetWSectionCount();
    items.reserve(items.size() + std::size_t(Clamp(traces) + Clamp(surfaces) + Clamp(walls)));
    AddParts(items, s, TrkPart::Trace, "Trace ", traces);
    AddParts(items, s, TrkPart::Surface, "Surface ", surfaces);
    AddParts(items, s, TrkPart::Wall, "Wall ", walls);
}

int TrkTreeRows::Parent(int hint)
{
    const int s = TrkHint::SegmentOf(hint);
    if (hint <= 0 || s < 0)
        return 0;
    // A part's code goes up to its segment, and a segment's code to root.
    return TrkHint::PartOf(hint) >= 0 ? TrkHint::Segment(s) : TrkHint::Whole;
}

std::string TrkTreeRows::Notice(const Velmo::Papy::Track* track)
{
    return track != nullptr && track->GetSegmentCount() > TrkHint::MaxSegments ? CutText : std::string();
}
