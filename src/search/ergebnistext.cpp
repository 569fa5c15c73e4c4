// The result list as text.
#include "ergebnistext.h"

#include "ergebnisliste.h"

#include <algorithm>

namespace {

/// The lines as Latin-1 bytes, each with its line feed; their length is known
/// beforehand, so a list of 250001 lines takes one allocation.
QByteArray Latin1Zeilen(const Ergebnisliste& liste) {
    QByteArray text;
    text.reserve(static_cast<qsizetype>(liste.Textlaenge()));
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

bool ListendateiSchreiben(const Ergebnisliste& liste, const QString& bericht,
                          const Listenschreiber& schreiben,
                          const std::function<bool(int zeilen)>& weiter, std::size_t stufe) {
    const int zeilen = liste.Anzahl();
    // Lines of one search have one length, so the step is counted in lines.
    const std::size_t mittel =
        zeilen == 0
            ? 1
            : std::max<std::size_t>(liste.Textlaenge() / static_cast<std::size_t>(zeilen), 1);
    const int schritt = static_cast<int>(
        std::clamp<std::size_t>(stufe / mittel, 1, static_cast<std::size_t>(std::max(zeilen, 1))));
    for (int von = 0; von < zeilen; von += schritt) {
        const int bis = std::min(zeilen, von + schritt);
        // Message lines hold "ö": the Latin-1 bytes become UTF-8 on the way.
        if (!liste.AlsUtf8Schreiben(schreiben, von, bis) || !weiter(bis)) {
            return false;
        }
    }
    const QByteArray schluss = bericht.toUtf8() + '\n';
    return schreiben(schluss.constData(), static_cast<std::size_t>(schluss.size()));
}

QByteArray Listendatei(const Ergebnisliste& liste, const QString& bericht) {
    QByteArray text;
    ListendateiSchreiben(
        liste, bericht,
        [&text](const char* daten, std::size_t laenge) {
            text.append(daten, static_cast<qsizetype>(laenge));
            return true;
        },
        [](int) { return true; });
    return text;
}
