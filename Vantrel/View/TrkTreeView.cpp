/*
 * Answers the hint tree's questions for a track document through TrkTreeRows, fetching the
 * document's track anew at each call: the top item, an item's children and the notice line.
 */
#include "Vantrel/View/TrkTreeView.h"

#include "Vantrel/Doc/TrkDoc.h"
#include "Vantrel/Rows/TrkTreeRows.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTrkTreeView, CHintTreeView);

namespace
{
CTrkDoc::TrackPointer TrackOf(wxDocument* document)
{
    const auto* track = dynamic_cast<CTrkDoc*>(document);
    return track != nullptr ? track->GetTrack() : CTrkDoc::TrackPointer();
}
} // namespace

TrkTreeItem CTrkTreeView::Root()
{
    return TrkTreeRows::Root(TrackOf(GetDocument()).Get());
}

void CTrkTreeView::AddChildren(int code, std::vector<TrkTreeItem>& items)
{
    TrkTreeRows::AddChildren(TrackOf(GetDocument()).Get(), code, items);
}

// The parent follows from the code alone, without the track.
int CTrkTreeView::ParentCode(int code) const
{
    return TrkTreeRows::Parent(code);
}

std::string CTrkTreeView::Notice()
{
    return TrkTreeRows::Notice(TrackOf(GetDocument()).Get());
}
