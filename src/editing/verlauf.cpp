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
    // A line like the one before it (a sorted list holds repeats side by side) is not
    // converted again: a file of millions of repeated lines packs in a blink.
    QString vorige;
    QByteArray vorigeBytes;
    for (const QString& zeile : zeilen) {
        if (zeile != vorige || vorigeBytes.isEmpty()) {
            vorige = zeile;
            vorigeBytes = zeile.toUtf8() + '\n';
        }
        block += vorigeBytes;
    }
    // Kept for up to 100 steps: without the room that appending left over.
    block.squeeze();
    return block;
}

QStringList Entpacken(const QByteArray& block) {
    QStringList zeilen;
    qsizetype anfang = 0;
    QByteArrayView vorige;
    for (qsizetype ende = block.indexOf('\n'); ende >= 0; ende = block.indexOf('\n', anfang)) {
        const QByteArrayView zeile(block.constData() + anfang, ende - anfang);
        // Repeats side by side share one text, as they did when they were packed.
        if (zeilen.isEmpty() || zeile != vorige) {
            zeilen.append(QString::fromUtf8(zeile));
        } else {
            zeilen.append(zeilen.constLast());
        }
        vorige = zeile;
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
    const Herkunft herkunft = HerkunftJetzt();
    schritte.clear();
    stellen.assign(1, Stellenangabe{false, herkunft});
    stelle = 0;
}

bool Verlauf::Geaendert() const {
    return Jetzt().geaendert;
}

void Verlauf::AlleinGesichert() {
    // A file or an example holds one graph: every other graph of the history, the one
    // saved or loaded a moment before included, is now in no file.
    for (Stellenangabe& s : stellen) {
        s.geaendert = true;
    }
    Jetzt().geaendert = false;
}

void Verlauf::Aufzeichnen(Graphstand vorher, Graphstand nachher, Schrittart art,
                          std::optional<Herkunft> herkunft, bool anschliessen) {
    if (!vorher.punkte || !nachher.punkte) {
        return;
    }
    if (!herkunft) {
        herkunft = HerkunftJetzt();
    }
    if (anschliessen && stelle > 0 && stelle == Schritte()) {
        // The last step now ends where this one does; it vanishes when that is where it began.
        vorher = std::move(schritte.back().vorher);
        art = schritte.back().art;
        schritte.pop_back();
        stellen.pop_back();
        --stelle;
    }
    if (vorher == nachher) {
        if (art == Schrittart::Laden) {
            Jetzt().herkunft = *herkunft;
            AlleinGesichert();
        }
        return;
    }
    const bool vorherGeaendert = Jetzt().geaendert;
    schritte.erase(schritte.begin() + stelle, schritte.end());
    stellen.erase(stellen.begin() + stelle + 1, stellen.end());
    if (!schritte.empty()) {
        Teilen(vorher, schritte.back().nachher);
    }
    Teilen(nachher, vorher);

    schritte.push_back(Schritt{std::move(vorher), std::move(nachher), art});
    // Clearing loses nothing that was kept: the cleared graph is as unsaved as the one before.
    stellen.push_back(Stellenangabe{art == Schrittart::Leeren ? vorherGeaendert : true, *herkunft});
    stelle = Schritte();
    if (art == Schrittart::Laden) {
        AlleinGesichert();
    }
    if (Schritte() > grenze) {
        schritte.pop_front();
        stellen.pop_front();
        stelle = Schritte();
    }
}

const Graphstand* Verlauf::Rueckgaengig() {
    if (!KannRueckgaengig()) {
        return nullptr;
    }
    --stelle;
    return &schritte[static_cast<std::size_t>(stelle)].vorher;
}

const Graphstand* Verlauf::Wiederholen() {
    if (!KannWiederholen()) {
        return nullptr;
    }
    ++stelle;
    return &schritte[static_cast<std::size_t>(stelle) - 1].nachher;
}

void Verlauf::Gespeichert(const QString& datei) {
    if (!datei.isEmpty()) {
        Jetzt().herkunft = Herkunft{datei, QString()};
    }
    AlleinGesichert();
}
