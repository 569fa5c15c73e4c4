// What the window has to do after an editing command: the commands change only
// the graph state, the window owns the result list, the message boxes and the view.
#pragma once

#include <QString>

struct Bearbeitungsfolge {
    /// Empty the result list and set the status label to "0 … gefunden" for the mode.
    bool ErgebnisseZuruecksetzen = false;
    /// Redraw the graph view.
    bool Neuzeichnen = false;
    /// Text for a message box with an OK button ("Zu viele Knoten!"); empty for none.
    QString Meldung;
    /// A conversion failure for the error box, shown last, after the reset, the
    /// message and the redraw; empty for none. It is returned, not thrown, because
    /// the result reset before it has to happen all the same.
    QString Fehlermeldung;
};
