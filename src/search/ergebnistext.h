// The result list as text for others to read: the clipboard's lines and the
// text file that "Liste speichern" writes, the latter in steps that a window can
// show and stop.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>

class Ergebnisliste;

/// Every line of the list, each ended by a line feed.
QString AlleZeilenText(const Ergebnisliste& liste);

/// Takes the bytes of a list file piece by piece; throws or returns false to refuse one.
using Listenschreiber = std::function<bool(const char* daten, std::size_t laenge)>;

/// The bytes a list file is written in between two looks at the window: about a tenth
/// of a second's writing.
constexpr std::size_t Listenstufe = std::size_t{4} << 20;

/// Hands the saved list to schreiben: every line of the list, then the report line (the
/// status label's text), each ended by a line feed, in UTF-8, as zyklomat-suche prints
/// them. The lines go in steps of about stufe bytes; after each step weiter learns how
/// many lines are written and may stop the writing by returning false.
/// @return false when weiter stopped it or schreiben refused a piece
bool ListendateiSchreiben(const Ergebnisliste& liste, const QString& bericht,
                          const Listenschreiber& schreiben,
                          const std::function<bool(int zeilen)>& weiter,
                          std::size_t stufe = Listenstufe);

/// The whole saved list at once, for small lists and tests.
QByteArray Listendatei(const Ergebnisliste& liste, const QString& bericht);
