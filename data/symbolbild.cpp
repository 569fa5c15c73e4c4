// Renders the icon's SVG into a square PNG of the given size, at build time; a name
// ending in .ico gives the Windows program icon instead.
//   zyklomat-symbolbild QUELLE.svg GROESSE ZIEL.png|ZIEL.ico
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    bool zahl = false;
    const int groesse = argumente.value(2).toInt(&zahl);
    QSvgRenderer svg(argumente.value(1));
    if (argumente.size() != 4 || !zahl || groesse <= 0 || !svg.isValid()) {
        std::fprintf(stderr, "Aufruf: zyklomat-symbolbild QUELLE.svg GROESSE ZIEL.png\n");
        return 2;
    }
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    svg.render(&maler);
    maler.end();
    const QString ziel = argumente.value(3);
    return bild.save(ziel, ziel.endsWith(QLatin1String(".ico")) ? "ICO" : "PNG") ? 0 : 1;
}
