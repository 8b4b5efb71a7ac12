#pragma once
// The edit in progress: the one in-place editor that is open (only one can hold the focus). An
// edit belongs to its document before anything else acts: every window command (a menu item or
// its key: close, save, refresh, the window and pane keys), the closing of a window and a change
// of the selection that the editor's rows follow first ends it (End). Ending takes the text as
// Return takes it, or the field refuses it with its own message and the editor stays open,
// focused and holding the text: the command is then not given. Escape alone cancels an edit.
//
// An editor says it is open (Opened) and closed (Closed); it is closed before its control goes.
#include <wx/event.h>

class CEditInProgress
{
public:
    class Editor
    {
    public:
        // Takes the text as Return does (true), or shows the field's refusal and keeps the editor
        // open and focused (false).
        virtual bool Commit() = 0;

    protected:
        ~Editor() = default;
    };

    static void Opened(Editor& editor);
    static void Closed(Editor& editor);
    static bool IsOpen() { return s_open != nullptr; }
    // While an end runs (its refusal's message among it): nothing else may end the edit.
    static bool IsEnding() { return s_ending; }
    // Ends the open edit: true when none is open or its text was taken; false when it was refused,
    // or while an end already runs.
    static bool End();

    // For the application's event filter: an event that an open edit must end before (a menu
    // command, a frame's closing), and whose action does not happen when the edit stays open.
    // Returns whether the event is to be dropped (a vetoable close is vetoed).
    static bool EndsBefore(wxEvent& event);

private:
    static Editor* s_open;
    static bool s_ending;
};
