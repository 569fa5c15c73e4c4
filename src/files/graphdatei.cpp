// Reading, checking and writing graph files.
#include "graphdatei.h"

#include "dateizugriff.h"
#include "fehler.h"
#include "textformen.h"
#include "trennzeile.h"

#include <optional>

namespace {

// Splits the bytes into lines: LF ends a line, every CR is dropped (a CR before
// LF belongs to the line end, a lone one is dropped), Ctrl-Z ends the file.
class Zeilenleser {
public:
    explicit Zeilenleser(const QByteArray& inhalt) : inhalt(inhalt) {
        const qsizetype dateiende = inhalt.indexOf('\x1a');
        ende = dateiende < 0 ? inhalt.size() : dateiende;
    }

    std::optional<QString> Naechste() {
        if (stelle >= ende) {
            return std::nullopt;
        }
        qsizetype zeilenende = inhalt.indexOf('\n', stelle);
        if (zeilenende < 0 || zeilenende > ende) {
            zeilenende = ende;
        }
        QByteArray zeile = inhalt.mid(stelle, zeilenende - stelle);
        zeile.replace('\r', QByteArray());
        stelle = zeilenende + 1;
        return QString::fromLatin1(zeile);
    }

private:
    const QByteArray& inhalt;
    qsizetype ende = 0;
    qsizetype stelle = 0;
};

QString Naechste(Zeilenleser& leser, const QString& abschnitt) {
    std::optional<QString> zeile = leser.Naechste();
    if (!zeile) {
        throw Fehler(
            QStringLiteral("Die Datei endet vor der Zeile '#' nach den %1").arg(abschnitt));
    }
    return *zeile;
}

// The coordinates are converted first, as the window's own reading does, so that a
// line that is no node line at all fails with the number's message; what converts
// must still be letter, tab, "(", x, "|", y, ")".
Punkt KnotenzeileLesen(const QString& zeile) {
    const Koordinatentexte texte = KoordinatenTexte(zeile);
    const Punkt punkt{TextZuZahl(texte.x), TextZuZahl(texte.y)};
    const bool form = zeile.size() >= 2 && zeile[1] == QLatin1Char('\t') &&
                      zeile.indexOf(QLatin1Char('(')) == 2 && zeile.endsWith(QLatin1Char(')'));
    if (!form) {
        throw Fehler(QStringLiteral("'%1' ist keine gültige Knotenzeile").arg(zeile));
    }
    return punkt;
}

void KantenzeilePruefen(const QString& zeile, int knotenzahl) {
    Kantenenden enden;
    try {
        enden = KantenEnden(zeile);
    } catch (const Fehler&) {
        throw Fehler(QStringLiteral("'%1' ist keine gültige Kantenzeile").arg(zeile));
    }
    if (!KnotenImGraph(enden.a, knotenzahl) || !KnotenImGraph(enden.b, knotenzahl)) {
        throw Fehler(
            QStringLiteral("Die Kante '%1' nennt einen Knoten, den es nicht gibt").arg(zeile));
    }
}

} // namespace

QString GraphdateiFilter() {
    return QStringLiteral("Graph (*.egr)");
}

QString GraphdateiEndung() {
    return QStringLiteral("egr");
}

Graphdatei GraphdateiLesen(const QByteArray& inhalt) {
    Zeilenleser leser(inhalt);
    Graphdatei datei;
    for (QString zeile = Naechste(leser, QStringLiteral("Knoten")); zeile != Trennzeile;
         zeile = Naechste(leser, QStringLiteral("Knoten"))) {
        if (datei.knoten.size() == MaxKnoten) {
            throw Fehler(QStringLiteral("Die Datei enthält mehr als %1 Knoten").arg(MaxKnoten));
        }
        datei.punkte.push_back(KnotenzeileLesen(zeile));
        datei.knoten.append(zeile);
    }
    const int knotenzahl = static_cast<int>(datei.knoten.size());
    for (QString zeile = Naechste(leser, QStringLiteral("Kanten")); zeile != Trennzeile;
         zeile = Naechste(leser, QStringLiteral("Kanten"))) {
        KantenzeilePruefen(zeile, knotenzahl);
        datei.kanten.append(zeile);
    }
    return datei;
}

void GraphdateiUebernehmen(Graphzustand& zustand, const Graphdatei& datei) {
    zustand.LKnoten.Setzen(datei.knoten);
    for (std::size_t i = 0; i < datei.punkte.size() && i < MaxKnoten; ++i) {
        zustand.Punkte[i + 1] = datei.punkte[i];
    }
    zustand.LKanten.Setzen(datei.kanten);
    zustand.Zoom = 1.0;
}

void GraphdateiLaden(Graphzustand& zustand, const QString& pfad) {
    GraphdateiUebernehmen(zustand, GraphdateiLesen(DateiLesen(pfad)));
}

QByteArray GraphdateiInhalt(const Graphzustand& zustand) {
    QByteArray inhalt;
    const auto schreiben = [&inhalt](const QString& zeile) {
        inhalt += zeile.toLatin1();
        inhalt += "\r\n";
    };
    for (const QString& zeile : zustand.LKnoten.Zeilen()) {
        schreiben(zeile);
    }
    schreiben(Trennzeile);
    for (const QString& zeile : zustand.LKanten.Zeilen()) {
        schreiben(zeile);
    }
    schreiben(Trennzeile);
    return inhalt;
}

void GraphdateiSpeichern(const Graphzustand& zustand, const QString& pfad) {
    DateiErsetzen(pfad, GraphdateiInhalt(zustand));
}

void GraphLeeren(Graphzustand& zustand) {
    zustand.LKnoten.Leeren();
    zustand.LKanten.Leeren();
}
