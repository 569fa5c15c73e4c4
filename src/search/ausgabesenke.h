// Result lines handed on as the search finds them, in UTF-8, for the command line.
// The window keeps its lines to show them; a program that only prints them need not:
// a search of a quarter of a million lines then fills no memory that the system would
// first have to hand out page by page.
#pragma once

#include "ergebnistext.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <string>

class Ausgabesenke {
public:
    /// @param schreiben takes a piece of output; false when it could not be written.
    /// @param Fertig set when writing fails, so that the search stops at its next test.
    Ausgabesenke(Listenschreiber schreiben, bool& Fertig);

    /// A result line of Latin-1 bytes; a newline follows it.
    void Anhaengen(const char* text, int laenge);
    /// A message line such as "kein Eulerkreis möglich".
    void Anhaengen(const QString& zeile);
    /// Lines handed on so far.
    int Anzahl() const { return anzahl; }
    /// The only line is a message, no result.
    bool NurMeldung() const { return anzahl == 1 && meldungen == 1; }
    /// Nothing is held back for views: the lines go out in pieces anyway.
    void Bekanntgeben() {}

    /// Writes what is held. @return false when any piece could not be written.
    bool Ausleeren();

private:
    Listenschreiber schreiben;
    bool& Fertig;
    std::string puffer;
    int anzahl = 0;
    int meldungen = 0;
    bool fehler = false;
};
