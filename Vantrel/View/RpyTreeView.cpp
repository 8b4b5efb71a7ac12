/*
 * Supplies the replay tree's items: the root and each item's children come from RpyTreeRows given
 * the view document's replay, an empty pointer when the document is no CRpyDoc; parent codes come
 * from RpyTreeRows by code alone.
 */
#include "Vantrel/View/RpyTreeView.h"

#include "Vantrel/Doc/RpyDoc.h"
#include "Vantrel/Rows/RpyTreeRows.h"

wxIMPLEMENT_DYNAMIC_CLASS(CRpyTreeView, CHintTreeView);

namespace
{
CRpyDoc::ReplayPointer ReplayOf(wxDocument* document)
{
    const auto* replay = dynamic_cast<CRpyDoc*>(document);
    return replay != nullptr ? replay->GetReplay() : CRpyDoc::ReplayPointer();
}
} // namespace

TrkTreeItem CRpyTreeView::Root()
{
    return RpyTreeRows::Root(ReplayOf(GetDocument()).Get());
}

void CRpyTreeView::AddChildren(int code, std::vector<TrkTreeItem>& items)
{
    RpyTreeRows::AddChildren(ReplayOf(GetDocument()).Get(), code, items);
}

int CRpyTreeView::ParentCode(int code) const
{
    return RpyTreeRows::Parent(code);
}
