// Snapshots of the graph and the bounded history of steps.
#include "verlauf.h"

#include <QStringList>

#include <cstring>
#include <utility>

namespace {

// Bit for bit: an undo brings back exactly the values there were.
bool GleicheTabellen(const Punkttabelle& a, const Punkttabelle& b) {
    // Comparing bytes is the point: two tables share a block only when they are the same bits.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    return std::memcmp(a.data(), b.data(), sizeof(Punkttabelle)) == 0;
}

// Lets the snapshot use the neighbour's blocks and table where they are equal, so
// that equal data is held once.
void Teilen(Graphstand& stand, const Graphstand& nachbar) {
    if (stand.knoten == nachbar.knoten) {
        stand.knoten = nachbar.knoten;
    }
    if (stand.kanten == nachbar.kanten) {
        stand.kanten = nachbar.kanten;
    }
    if (stand.punkte != nachbar.punkte && nachbar.punkte &&
        GleicheTabellen(*stand.punkte, *nachbar.punkte)) {
        stand.punkte = nachbar.punkte;
    }
}

// Lines never hold a line feed: files are split at it and the program writes none.
QByteArray Packen(const QStringList& zeilen) {
    QByteArray block;
    for (const QString& zeile : zeilen) {
        block += zeile.toUtf8();
        block += '\n';
    }
    // Kept for up to 100 steps: without the room that appending left over.
    block.squeeze();
    return block;
}

QStringList Entpacken(const QByteArray& block) {
    QStringList zeilen;
    qsizetype anfang = 0;
    for (qsizetype ende = block.indexOf('\n'); ende >= 0; ende = block.indexOf('\n', anfang)) {
        zeilen.append(QString::fromUtf8(block.constData() + anfang, ende - anfang));
        anfang = ende + 1;
    }
    return zeilen;
}

void ListeEinsetzen(Zeilenliste& liste, const QByteArray& block) {
    const QStringList zeilen = Entpacken(block);
    // A sorted list files each line at its sorted place; a line that stood out of
    // that order is put back at its own position, where a replacement leaves it.
    liste.Setzen(zeilen);
    for (int i = 0; i < zeilen.size(); ++i) {
        if (liste.Zeile(i) != zeilen.at(i)) {
            liste.Ersetzen(i, zeilen.at(i));
        }
    }
}

} // namespace

Graphstand Graphstand::Von(const Graphzustand& zustand) {
    Graphstand stand;
    stand.knoten = Packen(zustand.LKnoten.Zeilen());
    stand.kanten = Packen(zustand.LKanten.Zeilen());
    stand.punkte = std::make_shared<const Punkttabelle>(zustand.Punkte);
    stand.zoom = zustand.Zoom;
    return stand;
}

void Graphstand::Einsetzen(Graphzustand& zustand) const {
    ListeEinsetzen(zustand.LKnoten, knoten);
    ListeEinsetzen(zustand.LKanten, kanten);
    if (punkte) {
        zustand.Punkte = *punkte;
    }
    zustand.Zoom = zoom;
}

bool Graphstand::operator==(const Graphstand& o) const {
    const bool tabellen =
        punkte == o.punkte || (punkte && o.punkte && GleicheTabellen(*punkte, *o.punkte));
    return tabellen && zoom == o.zoom && knoten == o.knoten && kanten == o.kanten;
}

Verlauf::Verlauf(int grenze) : grenze(grenze < 1 ? 1 : grenze) {}

void Verlauf::Neubeginn() {
    schritte.clear();
    stelle = 0;
    anfangGeaendert = false;
}

bool& Verlauf::GeaendertBeiStelle() {
    return stelle == 0 ? anfangGeaendert : schritte[stelle - 1].nachherGeaendert;
}

bool Verlauf::Geaendert() const {
    return stelle == 0 ? anfangGeaendert : schritte[stelle - 1].nachherGeaendert;
}

void Verlauf::Aufzeichnen(Graphstand vorher, Graphstand nachher, Schrittart art) {
    if (!vorher.punkte || !nachher.punkte) {
        return;
    }
    if (vorher == nachher) {
        if (art == Schrittart::Laden) {
            GeaendertBeiStelle() = false;
        }
        return;
    }
    const bool vorherGeaendert = GeaendertBeiStelle();
    schritte.erase(schritte.begin() + stelle, schritte.end());
    if (!schritte.empty()) {
        Teilen(vorher, schritte.back().nachher);
    }
    Teilen(nachher, vorher);

    Schritt schritt{std::move(vorher), std::move(nachher), false};
    switch (art) {
    case Schrittart::Bearbeitung:
        schritt.nachherGeaendert = true;
        break;
    case Schrittart::Leeren:
        schritt.nachherGeaendert = vorherGeaendert;
        break;
    case Schrittart::Laden:
        schritt.nachherGeaendert = false;
        break;
    }
    schritte.push_back(std::move(schritt));
    if (Schritte() > grenze) {
        anfangGeaendert = schritte.front().nachherGeaendert;
        schritte.pop_front();
    }
    stelle = Schritte();
}

const Graphstand* Verlauf::Rueckgaengig() {
    if (!KannRueckgaengig()) {
        return nullptr;
    }
    --stelle;
    return &schritte[stelle].vorher;
}

const Graphstand* Verlauf::Wiederholen() {
    if (!KannWiederholen()) {
        return nullptr;
    }
    ++stelle;
    return &schritte[stelle - 1].nachher;
}

void Verlauf::Gespeichert() {
    GeaendertBeiStelle() = false;
}
