// The error box for failures that end a handler, and the one place that runs
// every handler so that such a failure is shown and the program carries on.
#pragma once

#include "fehler.h"

#include <QString>
#include <new>

class QWidget;

/// Error icon, title "Zyklomat", the message with a full stop, OK; below it the file
/// the failure concerns, when there is one.
void FehlerZeigen(QWidget* eltern, const QString& meldung, const QString& datei = QString());

/// Runs a handler's work; a Fehler it throws, or a failed allocation, is shown in the
/// error box.
/// @param datei the file the work reads or writes, named in the box.
/// @return false when the work ended with a failure.
template <typename Arbeit>
bool Behandeln(QWidget* eltern, Arbeit&& arbeit, const QString& datei = QString()) {
    try {
        arbeit();
        return true;
    } catch (const Fehler& fehler) {
        FehlerZeigen(eltern, fehler.Meldung, datei);
        return false;
    } catch (const std::bad_alloc&) {
        FehlerZeigen(eltern, Speichermangel());
        return false;
    }
}
