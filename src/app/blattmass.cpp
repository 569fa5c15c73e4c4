// --groesse, --dpi and the size of zyklomat-bild's picture.
#include "blattmass.h"

#include "befehlszeile.h"
#include "blattzuschnitt.h"
#include "fehler.h"
#include "textformen.h"

#include <QRegularExpression>

#include <cmath>

namespace {

/// The largest drawing, in pixels each way, before any scaling to the file.
constexpr int GroessteZeichnung = 100000;
/// The largest page of a PDF or SVG, in millimetres each way (a PDF's pages end at 5 m).
constexpr double GroessteSeite = 5000;
constexpr int KleinsteDpi = 10;
constexpr int GroessteDpi = 2400;

Fehler Aufruffehler(const Befehlszeile& befehl, const QString& text) {
    return Fehler(text + QStringLiteral(". ") + befehl.Aufrufzeile());
}

QSizeF GroesseLesen(const Befehlszeile& befehl, Bildformat format) {
    const QString text = befehl.Wert(QStringLiteral("groesse"));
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
        breite = 0;
    }
    if (breite <= 0 || hoehe <= 0) {
        throw Aufruffehler(befehl, QStringLiteral("--groesse erwartet BREITExHOEHE, etwa 800x600, "
                                                  "nicht '%1'")
                                       .arg(Meldungszitat(text)));
    }
    if (format == Bildformat::Png) {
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
    if (format != Bildformat::Png) {
        throw Aufruffehler(befehl, QStringLiteral("--dpi gilt nur für PNG"));
    }
    const QString text = befehl.Wert(QStringLiteral("dpi"));
    bool zahl = false;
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

void BlattoptionenAnmelden(Befehlszeile& befehl) {
    befehl.Option({QStringLiteral("groesse")},
                  QStringLiteral("die Zeichnung einpassen: PNG in Pixeln, sonst in mm"),
                  QStringLiteral("BREITExHOEHE"));
    befehl.Option({QStringLiteral("dpi")},
                  QStringLiteral("die Auflösung eines PNG, Vorgabe %1").arg(Bildaufloesung()),
                  QStringLiteral("N"));
}

Bildmass BildmassLesen(const Befehlszeile& befehl, Bildformat format) {
    Bildmass mass;
    if (befehl.Gesetzt(QStringLiteral("groesse"))) {
        mass.groesse = GroesseLesen(befehl, format);
    }
    if (befehl.Gesetzt(QStringLiteral("dpi"))) {
        mass.dpi = DpiLesen(befehl, format);
    }
    return mass;
}

QSize BlattBemessen(Graphzustand& graph, QSize normalgroesse, Bildformat format,
                    const Bildmass& mass) {
    const std::optional<QSize> groesse =
        BlattZuschneiden(graph, normalgroesse, mass.groesse.has_value(), GroessteZeichnung);
    if (!groesse) {
        throw Fehler(QStringLiteral("Die Zeichnung wäre bei diesem Zoom breiter oder höher als %1 "
                                    "Pixel; ein kleinerer --zoom hilft")
                         .arg(GroessteZeichnung));
    }
    const QSize png = PngGroesse(*groesse, mass);
    if (format == Bildformat::Png && (png.width() > GroesstesPng || png.height() > GroesstesPng)) {
        throw Fehler(QStringLiteral("Das PNG wäre %1 × %2 Pixel groß, mehr als %3 je Seite; ein "
                                    "kleinerer --zoom, eine kleinere --dpi oder --groesse hilft")
                         .arg(png.width())
                         .arg(png.height())
                         .arg(GroesstesPng));
    }
    return *groesse;
}
