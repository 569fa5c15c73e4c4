// The error box for failures that end a handler, and the one place that runs
// every handler so that such a failure is shown and the program carries on.
#pragma once

#include "fehler.h"

#include <QString>
#include <new>

class QWidget;

/// Error icon, title "Zyklomat", the message with a full stop, OK.
void FehlerZeigen(QWidget* eltern, const QString& meldung);

/// "Zu wenig Arbeitsspeicher": what the box says when an allocation failed.
QString Speichermangel();

/// Runs a handler's work; a Fehler it throws, or a failed allocation, is shown in the
/// error box.
/// @return false when the work ended with a failure.
template <typename Arbeit> bool Behandeln(QWidget* eltern, Arbeit&& arbeit) {
    try {
        arbeit();
        return true;
    } catch (const Fehler& fehler) {
        FehlerZeigen(eltern, fehler.Meldung);
        return false;
    } catch (const std::bad_alloc&) {
        FehlerZeigen(eltern, Speichermangel());
        return false;
    }
}
