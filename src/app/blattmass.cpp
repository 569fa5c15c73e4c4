// --groesse, --dpi and the size of zyklomat-bild's picture.
#include "blattmass.h"

#include "befehlszeile.h"
#include "blattzuschnitt.h"
#include "fehler.h"
#include "graphzustand.h"
#include "textformen.h"
#include "zoomschritt.h"

#include <QRegularExpression>

#include <cmath>

namespace {

/// The largest drawing, in pixels each way, before any scaling to the file.
constexpr int GroessteZeichnung = 100000;
/// The largest page of a PDF or SVG, in millimetres each way (a PDF's pages end at 5 m).
constexpr double GroessteSeite = 5000;
// Both limits are inclusive: DpiLesen refuses 9 and 2401.
constexpr int KleinsteDpi = 10;
constexpr int GroessteDpi = 2400;

Fehler Aufruffehler(const Befehlszeile& befehl, const QString& text) {
    return Fehler(text + QStringLiteral(". ") + befehl.Aufrufzeile());
}

// The pattern splits the text and TextZuZahl converts each half. A zero side stands for
// unreadable, so a missing match, a failed conversion and a written 0 share one message; the
// format's own limits are checked after that.
QSizeF GroesseLesen(const Befehlszeile& befehl, Bildformat format) {
    const QString text = befehl.Wert(QStringLiteral("groesse"));
    // Only digits, dots and commas get through, so a sign never reaches TextZuZahl, but "1.2.3"
    // does and is left to it to judge.
    static const QRegularExpression muster(
        QStringLiteral("^\\s*([0-9.,]+)\\s*[xX×]\\s*([0-9.,]+)\\s*$"));
    const QRegularExpressionMatch teile = muster.match(text);
    double breite = 0;
    double hoehe = 0;
    try {
        if (teile.hasMatch()) {
            breite = TextZuZahl(teile.captured(1));
            hoehe = TextZuZahl(teile.captured(2));
        }
    } catch (const Fehler&) {
        // The conversion's own message is dropped; a zero width leads to the one below, which
        // quotes the whole value.
        breite = 0;
    }
    if (breite <= 0 || hoehe <= 0) {
        throw Aufruffehler(befehl, QStringLiteral("--groesse erwartet BREITExHOEHE, etwa 800x600, "
                                                  "nicht '%1'")
                                       .arg(Meldungszitat(text)));
    }
    if (format == Bildformat::Png) {
        // 800.5 is no pixel count. Zero is already refused, so a whole number here is at least 1.
        const bool ganz = breite == std::floor(breite) && hoehe == std::floor(hoehe);
        if (!ganz || breite > GroesstesPng || hoehe > GroesstesPng) {
            throw Aufruffehler(befehl,
                               QStringLiteral("Für ein PNG gibt --groesse ganze Pixel an, von 1 "
                                              "bis %1, nicht '%2'")
                                   .arg(GroesstesPng)
                                   .arg(Meldungszitat(text)));
        }
    } else if (breite < 1 || hoehe < 1 || breite > GroessteSeite || hoehe > GroessteSeite) {
        throw Aufruffehler(befehl, QStringLiteral("Für SVG und PDF gibt --groesse Millimeter an, "
                                                  "von 1 bis %1, nicht '%2'")
                                       .arg(ZahlZuText(GroessteSeite), Meldungszitat(text)));
    }
    return {breite, hoehe};
}

int DpiLesen(const Befehlszeile& befehl, Bildformat format) {
    // For SVG and PDF the option is refused rather than silently ignored.
    if (format != Bildformat::Png) {
        throw Aufruffehler(befehl, QStringLiteral("--dpi gilt nur für PNG"));
    }
    const QString text = befehl.Wert(QStringLiteral("dpi"));
    bool zahl = false;
    // toInt gives 0 for text such as "abc" or "300.5" and for overflow; zahl tells that apart from
    // a number.
    const int dpi = text.trimmed().toInt(&zahl);
    if (!zahl || dpi < KleinsteDpi || dpi > GroessteDpi) {
        throw Aufruffehler(
            befehl, QStringLiteral("--dpi erwartet eine ganze Zahl von %1 bis %2, nicht '%3'")
                        .arg(KleinsteDpi)
                        .arg(GroessteDpi)
                        .arg(Meldungszitat(text)));
    }
    return dpi;
}

} // namespace

// BildmassLesen asks for the options by these same names, after the command line has been parsed.
void BlattoptionenAnmelden(Befehlszeile& befehl) {
    befehl.Option({QStringLiteral("groesse")},
                  QStringLiteral("die Zeichnung einpassen: PNG in Pixeln, sonst in mm"),
                  QStringLiteral("BREITExHOEHE"));
    befehl.Option({QStringLiteral("dpi")},
                  QStringLiteral("die Auflösung eines PNG, Vorgabe %1").arg(Bildaufloesung()),
                  QStringLiteral("N"));
}

Bildmass BildmassLesen(const Befehlszeile& befehl, Bildformat format) {
    // A measure that was not given keeps its default; Messen later asks whether groesse holds a
    // value.
    Bildmass mass;
    if (befehl.Gesetzt(QStringLiteral("groesse"))) {
        mass.groesse = GroesseLesen(befehl, format);
    }
    if (befehl.Gesetzt(QStringLiteral("dpi"))) {
        mass.dpi = DpiLesen(befehl, format);
    }
    return mass;
}

namespace {

/// Why a picture cannot be made at the graph's zoom.
enum class Zuviel { Nichts, Zeichnung, Png };

// The picture's size at the graph's zoom, the graph's points moved with it when it fits.
Zuviel Messen(Graphzustand& graph, QSize normalgroesse, Bildformat format, const Bildmass& mass,
              QSize& groesse) {
    const std::optional<QSize> zuschnitt =
        BlattZuschneiden(graph, normalgroesse, mass.groesse.has_value(), GroessteZeichnung);
    if (!zuschnitt) {
        // groesse stays unset on this path, so the caller must not use it.
        return Zuviel::Zeichnung;
    }
    groesse = *zuschnitt;
    // A drawing within GroessteZeichnung can still exceed GroesstesPng once scaled to the file, so
    // the PNG is measured separately.
    const QSize png = PngGroesse(groesse, mass);
    return format == Bildformat::Png && (png.width() > GroesstesPng || png.height() > GroesstesPng)
               ? Zuviel::Png
               : Zuviel::Nichts;
}

// The largest zoom in hundredths from 0,01 that makes the picture, 0 for none: the picture
// only grows with the zoom, so the zooms that work end at one place, found by halving.
int GroessterZoom(Graphzustand& graph, QSize normalgroesse, Bildformat format,
                  const Bildmass& mass) {
    // A copy, because measuring moves the points: each trial puts them back, so the next one
    // starts from the same graph.
    const auto punkte = graph.Punkte;
    const double zoom = graph.Zoom;
    const auto geht = [&](int hundertstel) {
        // Whole hundredths keep the halving exact: 150 is tried as zoom 1.5.
        graph.Zoom = hundertstel / 100.0;
        QSize groesse;
        const bool passt = Messen(graph, normalgroesse, format, mass, groesse) == Zuviel::Nichts;
        graph.Punkte = punkte;
        return passt;
    };
    int geht_bis = 0; // works, or 0
    // One step past the limit, so that the limit itself can still be found.
    int zu_gross = static_cast<int>(Zoomgrenze * 100) + 1;
    // geht_bis works or is 0, and zu_gross fails or lies past the limit. From 0 and 401 the middle
    // is 200; if that fits, 300 is next. The loop ends when the two are neighbours, and zoom 0 is
    // never tried.
    while (zu_gross - geht_bis > 1) {
        const int mitte = geht_bis + (zu_gross - geht_bis) / 2;
        (geht(mitte) ? geht_bis : zu_gross) = mitte;
    }
    // The trials overwrote the zoom; the graph gets back the one it came with.
    graph.Zoom = zoom;
    return geht_bis;
}

} // namespace

// Measures once and returns when the picture fits. Only a failure starts the zoom search, whose
// result goes into the message as advice; the picture itself is never shrunk to that zoom.
QSize BlattBemessen(Graphzustand& graph, QSize normalgroesse, Bildformat format,
                    const Bildmass& mass) {
    QSize groesse;
    const Zuviel zuviel = Messen(graph, normalgroesse, format, mass, groesse);
    if (zuviel == Zuviel::Nichts) {
        return groesse;
    }
    const int hundertstel = GroessterZoom(graph, normalgroesse, format, mass);
    // 137 reads as 1.37. The messages use this text only when some zoom works, and give other
    // advice for 0.
    const QString bis =
        QStringLiteral("dieser Graph geht bis --zoom %1").arg(ZahlZuText(hundertstel / 100.0));
    if (zuviel == Zuviel::Zeichnung) {
        throw Fehler(
            QStringLiteral("Die Zeichnung wäre bei diesem Zoom breiter oder höher als %1 "
                           "Pixel; %2")
                .arg(GroessteZeichnung)
                .arg(hundertstel > 0 ? bis : QStringLiteral("ein kleinerer --zoom hilft")));
    }
    // In this case Messen did set groesse, so the PNG's size can be worked out again for the
    // message.
    const QSize png = PngGroesse(groesse, mass);
    throw Fehler(
        QStringLiteral("Das PNG wäre %1 × %2 Pixel groß, mehr als %3 je Seite; %4")
            .arg(png.width())
            .arg(png.height())
            .arg(GroesstesPng)
            .arg(hundertstel > 0
                     ? bis + QStringLiteral(", sonst hilft eine kleinere --dpi oder --groesse")
                     : QStringLiteral("eine kleinere --dpi oder --groesse hilft")));
}
