// What the window asks and shows when it hands out a file or the result list: the
// question before an existing file is replaced, the list saved in steps behind a
// progress dialog that can stop it, and the bound of what goes to the clipboard.
#pragma once

#include <QString>

#include <cstddef>

class Ergebnisliste;
class QWidget;

/// The most characters "Alle Zeilen kopieren" puts on the clipboard: beyond them the
/// copy would hold the window for seconds and take gigabytes.
constexpr std::size_t GroessteZwischenablage = std::size_t{50} << 20;

/// Whether pfad may be written: no, after the error box, where a save would refuse it
/// (a pipe, a device, a folder, a missing folder; see ErsatzPruefen); yes when nothing is
/// there; else the user's answer to "„name“ gibt es schon. Ersetzen?" (Ersetzen, or
/// Abbrechen as the default).
bool ErsetzenErlaubt(QWidget* eltern, const QString& pfad);

/// Writes the list and the report line to pfad, streaming from the list's own storage.
/// A long list shows a progress dialog, modal to the window, whose "Abbrechen" stops the
/// save and leaves whatever was at pfad as it was. @throws Fehler
void ListeSpeichern(QWidget* eltern, const Ergebnisliste& liste, const QString& bericht,
                    const QString& pfad);

/// Says that the list is too long for the clipboard. @return true when the user
/// chose to save it instead
bool StattKopierenSpeichern(QWidget* eltern, std::size_t zeichen);
