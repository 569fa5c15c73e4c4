// Reading a whole file and replacing one whole, with every failure turned into
// the text the error box shows for the system's error number.
#pragma once

#include "fehler.h"

#include <QByteArray>
#include <QString>

/// The error box's text for a system error number met on pfad: "Datei nicht gefunden",
/// "Ungültiger Dateiname" (also when a folder of the path is missing),
/// "Zu viele geöffnete Dateien", "Dateizugriff verweigert", otherwise "E/A-Fehler %d".
QString Dateifehlertext(int fehlernummer, const QString& pfad);

/// The file's bytes.
/// @throws Fehler with the file error's text.
QByteArray DateiLesen(const QString& pfad);

/// Writes the bytes into a temporary file beside pfad and renames it into place,
/// so that an existing file is either replaced whole or left as it was.
/// @throws Fehler with the file error's text; nothing is left behind then.
void DateiErsetzen(const QString& pfad, const QByteArray& inhalt);
