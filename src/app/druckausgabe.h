// Printing into a file, the print dialog's "In PDF-Datei drucken": saved as every other
// output of the window is, never by the printer's own writing, which opens the file
// before anything is checked (waiting on a pipe until something reads it) and cuts an
// old file short before a full disk stops it.
#pragma once

#include "bildausgabe.h"

#include <QList>

class QPrintDialog;
class QPrinter;

/// Makes the dialog's print button check a file chosen as the output before anything
/// else, as the window's saves do: a device, a pipe or a folder is refused with the error
/// box and the dialog stays open; an existing file is replaced only when the user says so
/// ("„name“ gibt es schon. Ersetzen?"). Printing on a printer keeps the dialog's own check.
void DateiausgabePruefen(QPrintDialog& dialog);

/// Whether the printer, as its dialog left it, prints into a file.
bool InDatei(const QPrinter& drucker);

/// Writes the pages as the PDF file the printer names, with its page layout, resolution
/// and title, through the safe save (Dateiersatz): the target is refused before anything
/// is drawn, and on any failure an old file keeps its bytes. @throws Fehler
void DruckdateiSchreiben(const QPrinter& drucker, const QList<Bildseite>& seiten);
