// Renders the icon's SVG into a square PNG of the given size, at build time; a name
// ending in .ico gives the Windows program icon instead, with every usual size up to
// the given one, so that Windows never has to scale it down.
//   zyklomat-symbolbild QUELLE.svg GROESSE ZIEL.png|ZIEL.ico
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QImage Gerendert(QSvgRenderer& svg, int groesse) {
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    svg.render(&maler);
    maler.end();
    return bild;
}

// An .ico file of PNG images (Windows Vista and later): a header, one entry per image,
// then the images, all numbers little-endian.
bool SymboldateiSchreiben(QSvgRenderer& svg, int groesste, const QString& ziel) {
    QList<QByteArray> bilder;
    QList<int> groessen;
    for (const int groesse : {16, 20, 24, 32, 40, 48, 64, 96, 128, 256}) {
        if (groesse > groesste) {
            break;
        }
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        if (!Gerendert(svg, groesse).save(&puffer, "PNG")) {
            return false;
        }
        bilder.append(png);
        groessen.append(groesse);
    }
    QFile datei(ziel);
    if (bilder.isEmpty() || !datei.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream aus(&datei);
    aus.setByteOrder(QDataStream::LittleEndian);
    constexpr quint32 Kopf = 6;
    constexpr quint32 Eintrag = 16;
    aus << quint16(0) << quint16(1) << quint16(bilder.size()); // reserved, icon, count
    quint32 stelle = Kopf + Eintrag * quint32(bilder.size());
    for (int i = 0; i < bilder.size(); ++i) {
        const auto seite = quint8(groessen[i] >= 256 ? 0 : groessen[i]); // 0 stands for 256
        aus << seite << seite << quint8(0) << quint8(0)                  // no palette, reserved
            << quint16(1) << quint16(32)                                 // planes, bits per pixel
            << quint32(bilder[i].size()) << stelle;
        stelle += quint32(bilder[i].size());
    }
    for (const QByteArray& png : bilder) {
        aus.writeRawData(png.constData(), int(png.size()));
    }
    return aus.status() == QDataStream::Ok && datei.flush();
}

} // namespace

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
    const QString ziel = argumente.value(3);
    if (ziel.endsWith(QLatin1String(".ico"))) {
        return SymboldateiSchreiben(svg, groesse, ziel) ? 0 : 1;
    }
    return Gerendert(svg, groesse).save(ziel, "PNG") ? 0 : 1;
}
