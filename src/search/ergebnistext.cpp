// The result list as text.
#include "ergebnistext.h"

#include "ergebnisliste.h"

namespace {

/// The lines as Latin-1 bytes, each with its line feed; their length is known
/// beforehand, so a list of 250001 lines takes one allocation.
QByteArray Latin1Zeilen(const Ergebnisliste& liste) {
    qsizetype laenge = 0;
    for (int i = 0; i < liste.Anzahl(); ++i) {
        laenge += static_cast<qsizetype>(liste.Rohzeile(i).size()) + 1;
    }
    QByteArray text;
    text.reserve(laenge);
    for (int i = 0; i < liste.Anzahl(); ++i) {
        const std::string_view roh = liste.Rohzeile(i);
        text.append(roh.data(), static_cast<qsizetype>(roh.size()));
        text.append('\n');
    }
    return text;
}

} // namespace

QString AlleZeilenText(const Ergebnisliste& liste) {
    return QString::fromLatin1(Latin1Zeilen(liste));
}

QByteArray Listendatei(const Ergebnisliste& liste, const QString& bericht) {
    // Message lines hold "ö": the Latin-1 bytes must become UTF-8.
    QByteArray text = AlleZeilenText(liste).toUtf8();
    text.append(bericht.toUtf8());
    text.append('\n');
    return text;
}
