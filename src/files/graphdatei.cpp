// Reading, checking and writing graph files.
#include "graphdatei.h"

#include "dateizugriff.h"
#include "fehler.h"
#include "koordinatenpruefung.h"
#include "textformen.h"
#include "trennzeile.h"

#include <optional>

namespace {

// Splits the bytes into lines as they come in, block by block: LF ends a line, every
// CR is dropped (a CR before LF belongs to the line end, a lone one is dropped),
// Ctrl-Z ends the file. Nothing beyond the line asked for is read.
class Zeilenleser {
public:
    explicit Zeilenleser(Blockquelle quelle) : quelle(std::move(quelle)) {}

    std::optional<QString> Naechste() {
        for (;;) {
            const qsizetype zeilenende = puffer.indexOf('\n', gesucht);
            if (zeilenende >= 0) {
                return Zeile(zeilenende, zeilenende + 1);
            }
            gesucht = puffer.size();
            if (ende) {
                return stelle < puffer.size()
                           ? std::optional<QString>(Zeile(puffer.size(), puffer.size()))
                           : std::nullopt;
            }
            Nachfuellen();
        }
    }

private:
    QString Zeile(qsizetype zeilenende, qsizetype weiter) {
        const QByteArrayView roh = QByteArrayView(puffer).sliced(stelle, zeilenende - stelle);
        stelle = gesucht = weiter;
        // A line like the one before it shares its text: a file that repeats one edge line
        // millions of times holds it once.
        if (roh != letzteRoh) {
            letzteRoh = roh.toByteArray();
            letzte = QString::fromLatin1(roh);
            letzte.remove(QLatin1Char('\r'));
        }
        return letzte;
    }

    void Nachfuellen() {
        QByteArray block = quelle();
        if (block.isEmpty()) {
            ende = true;
            return;
        }
        const qsizetype dateiende = block.indexOf('\x1a');
        if (dateiende >= 0) {
            block.truncate(dateiende);
            ende = true;
        }
        // Only the unfinished line is kept.
        puffer.remove(0, stelle);
        gesucht -= stelle;
        stelle = 0;
        puffer += block;
    }

    Blockquelle quelle;
    QByteArray puffer;
    qsizetype stelle = 0;  // where the next line begins
    qsizetype gesucht = 0; // up to here the buffer holds no LF after stelle
    bool ende = false;
    QByteArray letzteRoh;
    QString letzte;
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
    const Punkt punkt{KoordinateLesen(texte.x), KoordinateLesen(texte.y)};
    const bool form = zeile.size() >= 2 && zeile[1] == QLatin1Char('\t') &&
                      zeile.indexOf(QLatin1Char('(')) == 2 && zeile.endsWith(QLatin1Char(')'));
    if (!form) {
        throw Fehler(
            QStringLiteral("'%1' ist keine gültige Knotenzeile").arg(Meldungszitat(zeile)));
    }
    return punkt;
}

void KantenzeilePruefen(const QString& zeile, int knotenzahl) {
    Kantenenden enden;
    try {
        enden = KantenEnden(zeile);
    } catch (const Fehler&) {
        throw Fehler(
            QStringLiteral("'%1' ist keine gültige Kantenzeile").arg(Meldungszitat(zeile)));
    }
    if (!KnotenImGraph(enden.a, knotenzahl) || !KnotenImGraph(enden.b, knotenzahl)) {
        throw Fehler(QStringLiteral("Die Kante '%1' nennt einen Knoten, den es nicht gibt")
                         .arg(Meldungszitat(zeile)));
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
    bool gegeben = false;
    return GraphdateiLesen([&]() {
        const bool erstes = !gegeben;
        gegeben = true;
        return erstes ? inhalt : QByteArray();
    });
}

Graphdatei GraphdateiLesen(const Blockquelle& quelle) {
    Zeilenleser leser(quelle);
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
    for (std::size_t i = 0; i < datei.punkte.size(); ++i) {
        zustand.Punkte[i + 1] = datei.punkte[i];
    }
    zustand.LKanten.Setzen(datei.kanten);
    zustand.Zoom = 1.0;
}

void GraphdateiLaden(Graphzustand& zustand, const QString& pfad) {
    Lesedatei datei(pfad, GroessteGraphdatei);
    const Graphdatei gelesen = GraphdateiLesen([&datei]() { return datei.Block(); });
    datei.Schliessen();
    GraphdateiUebernehmen(zustand, gelesen);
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
