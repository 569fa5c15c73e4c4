// The result list as text for others to read: the clipboard's lines and the
// text file that "Liste speichern" writes.
#pragma once

#include <QByteArray>
#include <QString>

class Ergebnisliste;

/// Every line of the list, each ended by a line feed.
QString AlleZeilenText(const Ergebnisliste& liste);

/// The saved list in UTF-8: every line of the list, then the report line (the status
/// label's text), each ended by a line feed, as zyklomat-suche prints them.
QByteArray Listendatei(const Ergebnisliste& liste, const QString& bericht);
