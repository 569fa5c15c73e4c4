// A watched search with a bound on its steps, and the trace's lines.
#include "suchspur.h"

#include "ausgabesenke.h"
#include "eulerdiagnose.h"
#include "fehler.h"
#include "graphzustand.h"
#include "latin1.h"
#include "suchbausteine.h"
#include "suche.h"
#include "textformen.h"

namespace {

// Runs a search under an observer, counts its steps against a bound, and turns them into trace
// text, kept records or window messages. SpurLaufen does the running: it holds the stop flag and
// fills in the report, while SpurSchreiben and SpurAufzeichnen give it a callback that sees each
// step and may refuse it. A step holds bare pointers, so whatever must outlast the callback is
// copied into strings. Stueck is the fill, 65536 bytes, at which the writer hands its buffer on.
constexpr std::size_t Stueck = std::size_t{1} << 16;

// Tiefe is the index of the last node, not a count: Tiefe 2 yields three letters. A node just
// given back stands at Tiefe + 1 and so drops out.
std::string Pfadtext(const Suchschritt& s) {
    std::string pfad;
    pfad.reserve(static_cast<std::size_t>(s.Tiefe) + 1);
    for (int i = 0; i <= s.Tiefe; ++i) {
        pfad += Aufzaehlungsteile::Buchstabe(s.Weg[i]);
    }
    return pfad;
}

} // namespace

std::string Spurzeile(const Suchschritt& schritt) {
    switch (schritt.Art) {
    case Suchschrittart::Hin:
        return "+ " + Pfadtext(schritt);
    case Suchschrittart::Zurueck:
        return "- " + Pfadtext(schritt);
    case Suchschrittart::Gefunden:
        break;
    }
    // The length comes from Laenge, so the line needs no terminating zero.
    return "= " + std::string(schritt.Zeile, static_cast<std::size_t>(schritt.Laenge));
}

Spurbericht SpurLaufen(const Graphzustand& graph, int auswahl, bool nurPfad, int grenze,
                       const std::function<bool(const Suchschritt&)>& jeSchritt) {
    Spurbericht bericht;
    bool fertig = false;
    // The lines themselves reach the trace as steps; the sink only counts them and
    // keeps a message.
    Ausgabesenke senke([](const char*, std::size_t) { return true; }, fertig);
    // The tests run left to right, so jeSchritt sees no step after a stop or beyond the bound, and
    // a step it refuses is not counted. The cut is noticed only at the step that is one too many:
    // with grenze 3, a search of exactly three steps ends uncut, and a fourth sets Abgeschnitten.
    Verfolger verfolger([&](const Suchschritt& s) {
        // Nothing after a stop is shown, should the search report a step while it ends.
        if (bericht.Abgeschnitten || bericht.Schritte == grenze || !jeSchritt(s)) {
            fertig = true;
            bericht.Abgeschnitten = true;
            return;
        }
        ++bericht.Schritte;
        if (s.Art == Suchschrittart::Gefunden) {
            ++bericht.Gefunden;
        }
    });
    bericht.Abgeschlossen =
        SucheVerfolgen(graph, auswahl, nurPfad, senke, fertig, Pausenhaken(), verfolger);
    if (senke.NurMeldung()) {
        bericht.Meldung = KeinEulerkreisMeldung();
    }
    return bericht;
}

Spurbericht SpurSchreiben(const Graphzustand& graph, int auswahl, bool nurPfad,
                          const Listenschreiber& schreiben, int grenze, std::size_t bytegrenze) {
    std::string puffer;
    std::size_t geschrieben = 0;
    bool fehler = false;
    bool zuLang = false;
    // A failed write is only noted here: the next step is then refused, and the throw waits until
    // the search has returned. After a failure nothing more goes to schreiben.
    const auto ausleeren = [&] {
        if (!fehler && !puffer.empty() && !schreiben(puffer.data(), puffer.size())) {
            fehler = true;
        }
        geschrieben += puffer.size();
        puffer.clear();
    };
    Spurbericht bericht = SpurLaufen(graph, auswahl, nurPfad, grenze, [&](const Suchschritt& s) {
        if (fehler) {
            return false; // nobody reads the rest
        }
        // Remembered so that a line that does not fit can be taken back whole.
        const std::size_t vorher = puffer.size();
        for (const char c : Spurzeile(s)) {
            Latin1LesbarAlsUtf8(puffer, c);
        }
        puffer += '\n';
        // Counts the bytes handed on and those still waiting. With a limit of 10, "+ D" and "+ DA"
        // take 4 and 5 bytes with their newlines; "+ DAB" would make 15, so the buffer goes back
        // to 9 and the search stops.
        if (geschrieben + puffer.size() > bytegrenze) {
            puffer.resize(vorher);
            zuLang = true;
            return false;
        }
        if (puffer.size() >= Stueck) {
            ausleeren();
        }
        return true;
    });
    // SpurLaufen knows only that a step was refused; the reason is added to its report here.
    bericht.ZuLang = zuLang;
    // Hands on the last, unfilled piece. It has to come before the test of fehler, since this
    // write can fail too.
    ausleeren();
    if (fehler) {
        throw Fehler(QStringLiteral("Die Ausgabe ließ sich nicht schreiben"));
    }
    return bericht;
}

std::vector<Spurschritt> SpurAufzeichnen(const Graphzustand& graph, int auswahl, bool nurPfad,
                                         int grenze, Spurbericht* bericht) {
    std::vector<Spurschritt> schritte;
    const Spurbericht b = SpurLaufen(graph, auswahl, nurPfad, grenze, [&](const Suchschritt& s) {
        Spurschritt k{s.Art, Pfadtext(s), {}};
        if (s.Art == Suchschrittart::Gefunden) {
            k.Zeile.assign(s.Zeile, static_cast<std::size_t>(s.Laenge));
        }
        schritte.push_back(std::move(k));
        return true;
    });
    if (bericht != nullptr) {
        *bericht = b;
    }
    return schritte;
}

QString Schrittmeldung(int nummer, const Suchschritt& schritt, Suchschrittart vorher, bool hamilton,
                       bool nurPfad) {
    const auto buchstabe = [&](int i) {
        return LesbareBuchstaben(QString(KnotenBuchstabe(schritt.Weg[i])));
    };
    const QString anfang = QStringLiteral("Schritt %1: ").arg(nummer);
    const int t = schritt.Tiefe;
    switch (schritt.Art) {
    case Suchschrittart::Hin:
        // The start has no node before it; without this case buchstabe(t - 1) would read Weg[-1].
        if (t == 0) {
            return anfang + QStringLiteral("Start bei %1").arg(buchstabe(0));
        }
        return anfang + QStringLiteral("von %1 weiter nach %2").arg(buchstabe(t - 1), buchstabe(t));
    case Suchschrittart::Zurueck: {
        // The node given back still stands behind the path's end.
        const QString zurueck = buchstabe(t + 1);
        // Only the step before tells why the path shrinks: right after Hin the node led nowhere,
        // after a find the search goes on, and after another Zurueck the node's branches are used
        // up.
        if (vorher == Suchschrittart::Hin) {
            return anfang +
                   QStringLiteral("Sackgasse bei %1, zurück nach %2").arg(zurueck, buchstabe(t));
        }
        if (vorher == Suchschrittart::Gefunden) {
            return anfang + QStringLiteral("weiter suchen: zurück von %1 nach %2")
                                .arg(zurueck, buchstabe(t));
        }
        return anfang +
               QStringLiteral("bei %1 alles versucht, zurück nach %2").arg(zurueck, buchstabe(t));
    }
    case Suchschrittart::Gefunden:
        break;
    }
    const QString art = !hamilton ? QStringLiteral("Eulerkreis")
                        : nurPfad ? QStringLiteral("Hamilton-Pfad")
                                  : QStringLiteral("Hamiltonkreis");
    // The line is joined on with + and not through arg, so a percent sign in it cannot be taken
    // for a placeholder.
    return anfang + art + QStringLiteral(" gefunden: ") +
           LesbareBuchstaben(QString::fromLatin1(schritt.Zeile, schritt.Laenge));
}

QString ZuLangMeldung(std::size_t bytegrenze, int schritte) {
    // The division rounds down to whole units of 1048576 bytes: Spurbytegrenze gives 100, a limit
    // below one unit gives 0.
    return QStringLiteral("Die Verfolgung wurde nach %1 MB und %2 Schritten abgeschnitten; die "
                          "Suche hielt dort an.")
        .arg(static_cast<qulonglong>(bytegrenze / (std::size_t{1024} * 1024)))
        .arg(schritte);
}

QString AbgeschnittenMeldung(int grenze) {
    return QStringLiteral("Die Verfolgung wurde nach %1 Schritten abgeschnitten; die Suche hielt "
                          "dort an.")
        .arg(grenze);
}
