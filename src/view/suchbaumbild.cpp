// Laying out and drawing the search tree.
#include "suchbaumbild.h"

#include "zeichenmittel.h"

#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Lays the search tree out on a grid of levels and leaf rows and hands it on as a page that is
// painted later. Suchbaumseite fixes the picture's size first, from the greatest depth, the leaf
// count and the title's widest line; the painting function it returns then asks Suchbaumlage for
// the centres. Size and centres are worked out separately but from the constants below, so a
// change to one of these moves both. SuchbaumblattPruefen works on the finished page: it turns the
// scale PdfLage gives into a letter height and words the refusal.
constexpr int Rand = 16;
constexpr int Kopfhoehe = 60;  // title and key above the tree
constexpr int Titelhoehe = 34; // the two lines of the title
constexpr int Legendenmitte = 46;
constexpr int Spalte = 34; // from one level to the next
// Has to stay above the circle's diameter of 12, or the circles of neighbouring leaves overlap; 15
// leaves about 3 pixels between them.
constexpr int Zeile = 15;  // from one leaf to the next
constexpr int Radius = 6;
constexpr int Nummernbreite = 40; // room for a line's number right of the deepest leaves

const QColor Kantenfarbe(90, 90, 90);
const QColor Fundgruen(0, 170, 0);
const QColor Sackgassenrot(210, 0, 0);
const QColor Randbraun(128, 0, 0);

int GroessteTiefe(const Suchbaum& baum) {
    int t = 0;
    for (const Baumknoten& k : baum.Knoten) {
        t = std::max(t, k.Tiefe);
    }
    return t;
}

// Counts by the same test, no children, by which Suchbaumlage hands out rows; if the two differed,
// the picture's height would not fit the tree.
int Blaetter(const Suchbaum& baum) {
    return static_cast<int>(std::count_if(baum.Knoten.begin(), baum.Knoten.end(),
                                          [](const Baumknoten& k) { return k.Kinder.empty(); }));
}

// Leaves the pen red and 2 wide, so a caller that writes text afterwards sets its own pen first.
void Kreuz(QPainter& maler, QPoint mitte) {
    constexpr int a = 4;
    maler.setPen(QPen(Sackgassenrot, 2));
    maler.drawLine(mitte + QPoint(-a, -a), mitte + QPoint(a, a));
    maler.drawLine(mitte + QPoint(-a, a), mitte + QPoint(a, -a));
}

void Knoten(QPainter& maler, QPoint mitte, char buchstabe, const QColor& fuellung) {
    maler.setPen(Randbraun);
    maler.setBrush(fuellung);
    maler.drawEllipse(mitte, Radius, Radius);
    maler.setBrush(Qt::NoBrush);
    maler.setPen(Qt::black);
    maler.drawText(QRect(mitte.x() - Radius, mitte.y() - Radius, 2 * Radius, 2 * Radius),
                   Qt::AlignCenter, QString(QChar::fromLatin1(buchstabe)));
}

} // namespace

// Leaves take whole rows in index order, and a parent stands midway between its first and last
// child, whatever lies between. With leaves in rows 0, 1 and 2, a parent of the first two gets
// 0.5, and a root over that parent and the third leaf gets 1.25: 60 + 7 + 19 = 86 pixels down.
std::vector<QPoint> Suchbaumlage(const Suchbaum& baum) {
    std::vector<QPoint> lage(baum.Knoten.size());
    int blatt = 0;
    // Children come after their parents, so from the back every child is placed first.
    std::vector<double> y(baum.Knoten.size(), 0.0);
    for (std::size_t i = 0; i < baum.Knoten.size(); ++i) {
        if (baum.Knoten[i].Kinder.empty()) {
            y[i] = blatt++;
        }
    }
    // The test comes before the decrement, so the unsigned index ends after 0 and an empty tree
    // makes no pass.
    for (std::size_t i = baum.Knoten.size(); i-- > 0;) {
        const Baumknoten& k = baum.Knoten[i];
        if (!k.Kinder.empty()) {
            y[i] = (y[static_cast<std::size_t>(k.Kinder.front())] +
                    y[static_cast<std::size_t>(k.Kinder.back())]) /
                   2.0;
        }
        lage[i] = QPoint(Rand + Radius + k.Tiefe * Spalte,
                         Kopfhoehe + Zeile / 2 + static_cast<int>(std::lround(y[i] * Zeile)));
    }
    return lage;
}

Bildseite Suchbaumseite(const Suchbaum& baum, const QString& titel) {
    // Wide enough for the tree and for the title.
    const QFontMetrics schriftmasse(Zeichenschrift());
    // A depth of 2 gives 12 + 68 + 40 = 120 pixels, 152 with both margins; a longer title line
    // widens it.
    int breite = 2 * Radius + GroessteTiefe(baum) * Spalte + Nummernbreite;
    for (const QString& zeile : titel.split(QLatin1Char('\n'))) {
        breite = std::max(breite, schriftmasse.horizontalAdvance(zeile) + 4);
    }
    const QSize groesse(2 * Rand + breite, Kopfhoehe + Blaetter(baum) * Zeile + Rand);
    // Turned where a page allows: a deep tree is wider than tall, and its letters then grow.
    return {groesse,
            [baum, titel, groesse](QPainter& maler) {
                // Runs when the page is painted, perhaps after the caller's tree is gone, hence
                // the captured copies.
                const std::vector<QPoint> lage = Suchbaumlage(baum);
                maler.setRenderHint(QPainter::Antialiasing);
                QFont schrift = Zeichenschrift();
                maler.setFont(schrift);
                // Measured for the device painted on, where the font may come out at another pixel
                // size than in the measurement above.
                const QFontMetrics masse(schrift, maler.device());
                // Title and key.
                maler.setPen(Qt::black);
                maler.drawText(QRect(Rand, 4, groesse.width() - 2 * Rand, Titelhoehe),
                               Qt::AlignLeft | Qt::AlignTop, titel);
                const QPoint fund(Rand + Radius, Legendenmitte);
                Knoten(maler, fund, ' ', Fundgruen);
                maler.setPen(Qt::black);
                const QString fundtext = QStringLiteral("gefunden (Nummer)");
                // The point given is the text's baseline: with an ascent of 11 it lies 4 pixels
                // below the circle's centre, which sets the words about level with it.
                maler.drawText(fund + QPoint(Radius + 4, masse.ascent() / 2 - 1), fundtext);
                const QPoint kreuz =
                    fund + QPoint(2 * Radius + 14 + masse.horizontalAdvance(fundtext), 0);
                Kreuz(maler, kreuz);
                maler.setPen(Qt::black);
                maler.drawText(kreuz + QPoint(Radius + 4, masse.ascent() / 2 - 1),
                               QStringLiteral("Sackgasse"));
                // Edges from each node to its children, as elbows.
                maler.setPen(Kantenfarbe);
                // Drawn before the nodes, because the lines run from centre to centre and the
                // filled circles then cover their ends.
                for (std::size_t i = 0; i < baum.Knoten.size(); ++i) {
                    const int eltern = baum.Knoten[i].Eltern;
                    if (eltern < 0) {
                        continue;
                    }
                    const QPoint von = lage[static_cast<std::size_t>(eltern)];
                    const QPoint bis = lage[i];
                    // The bend lies half a column right of the parent, so the elbows of all its
                    // children share one vertical line.
                    const int knick = von.x() + Spalte / 2;
                    maler.drawLine(von, QPoint(knick, von.y()));
                    maler.drawLine(QPoint(knick, von.y()), QPoint(knick, bis.y()));
                    maler.drawLine(QPoint(knick, bis.y()), bis);
                }
                for (std::size_t i = 0; i < baum.Knoten.size(); ++i) {
                    const Baumknoten& k = baum.Knoten[i];
                    const QPoint p = lage[i];
                    Knoten(maler, p, k.Buchstabe, k.Fund > 0 ? Fundgruen : Knotengelb);
                    if (k.Fund > 0) {
                        maler.setPen(Qt::black);
                        maler.drawText(p + QPoint(Radius + 4, masse.ascent() / 2 - 1),
                                       QString::number(k.Fund));
                    } else if (k.Sackgasse()) {
                        // Reached only without a find, so a node shows a number or a cross, not
                        // both.
                        Kreuz(maler, p + QPoint(Radius + 8, 0));
                    }
                }
            },
            true};
}

double Suchbaumbuchstabenhoehe(double millimeterJePixel) {
    // The letters as a PDF page draws them: at the resolution of the screen pictures.
    static const QImage geraet(1, 1, QImage::Format_RGB32);
    // Capitals 8 pixels high at 0.25 mm a pixel give 2.0 mm, which SuchbaumblattPruefen still
    // accepts.
    return QFontMetricsF(Zeichenschrift(), &geraet).capHeight() * millimeterJePixel;
}

QString SuchbaumblattPruefen(const Bildseite& seite, Bildformat format, const Bildmass& mass) {
    if (format != Bildformat::Pdf) {
        return {};
    }
    const double hoehe = Suchbaumbuchstabenhoehe(PdfLage(seite, mass).millimeterJePixel);
    if (hoehe >= Mindestbuchstabenhoehe) {
        return {};
    }
    // Writes the numbers with a decimal comma, to suit the German sentence: 1.96 appears as 1,9.
    const QLocale deutsch(QLocale::German);
    const QString blatt = mass.groesse ? QStringLiteral("eine Seite von %1 × %2 mm")
                                             .arg(deutsch.toString(mass.groesse->width()),
                                                  deutsch.toString(mass.groesse->height()))
                                       : QStringLiteral("eine A4-Seite");
    // Rounded down: a letter of 1.96 mm is not called 2 mm high.
    return QStringLiteral("Der Suchbaum passt nicht lesbar auf %1: seine Buchstaben wären nur "
                          "%2 mm hoch, lesbar sind sie ab %3 mm. Als PNG oder SVG behält er "
                          "seine volle Größe")
        .arg(blatt, deutsch.toString(std::floor(hoehe * 10) / 10, 'f', 1),
             deutsch.toString(Mindestbuchstabenhoehe));
}
