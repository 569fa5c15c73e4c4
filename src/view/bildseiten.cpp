// The pictures handed out, each drawn from its own copy of the graph.
#include "bildseiten.h"

#include "diagnosebild.h"
#include "eulerdiagnose.h"
#include "graphbild.h"
#include "graphzustand.h"

#include <memory>

namespace {

/// What drawing reads of the graph: the lines, the coordinates and the zoom.
std::shared_ptr<Graphzustand> Abbild(const Graphzustand& zustand) {
    // Only what is set below reaches the drawing. Every other field keeps the value of a new
    // Graphzustand, so a drawing routine that comes to read another one needs it copied here too.
    auto abbild = std::make_shared<Graphzustand>();
    abbild->LKnoten.Setzen(zustand.LKnoten.Zeilen());
    abbild->LKanten.Setzen(zustand.LKanten.Zeilen());
    abbild->Punkte = zustand.Punkte;
    abbild->Zoom = zustand.Zoom;
    abbild->Hamiltonmodus = zustand.Hamiltonmodus;
    return abbild;
}

} // namespace

Bildseite Graphseite(const Graphzustand& zustand, QSize kp1Groesse, bool beschriften) {
    auto abbild = Abbild(zustand);
    // The lambda holds the pointer by value: the copied graph lives as long as any copy of the
    // Bildseite, and these share it.
    return {kp1Groesse, [abbild, kp1Groesse, beschriften](QPainter& maler) {
                xkp1Paint(maler, *abbild, kp1Groesse, beschriften);
            }};
}

Bildseite Wiedergabeseite(const Graphzustand& zustand, const std::vector<int>& knoten,
                          std::size_t schritte, QSize kp2Groesse,
                          const Wiedergabeoptionen& optionen) {
    auto abbild = Abbild(zustand);
    return {kp2Groesse, [abbild, knoten, schritte, kp2Groesse, optionen](QPainter& maler) {
                WiedergabebildZeichnen(maler, *abbild, knoten, schritte, kp2Groesse, optionen);
            }};
}

Bildseite Diagnoseseite(const Graphzustand& zustand, QSize kp2Groesse, const QStringList& vorweg) {
    auto abbild = Abbild(zustand);
    // The diagnosis is made now and from the copy, so its edge indices match the lines that
    // KantenZeichnen later walks through.
    const auto diagnose = std::make_shared<Eulerdiagnose>(
        EulerDiagnostizieren(abbild->Knotenzahl(), abbild->LKanten.Zeilen()));
    if (diagnose->Beschriftung.isEmpty()) {
        // The graph was changed since its search: an empty picture would explain nothing.
        diagnose->Beschriftung.append(
            abbild->Knotenzahl() < 2
                ? QStringLiteral("Ein Graph mit weniger als zwei Knoten wird nicht durchsucht.")
                : QStringLiteral("In diesem Graphen spricht nichts gegen einen Eulerweg."));
    }
    // The lines in vorweg go in front only after the test for an empty caption. Added earlier,
    // they would make the caption non-empty and the sentence for a graph without findings would be
    // left out.
    diagnose->Beschriftung = vorweg + diagnose->Beschriftung;
    return {kp2Groesse, [abbild, diagnose, kp2Groesse](QPainter& maler) {
                DiagnosebildZeichnen(maler, *abbild, *diagnose, kp2Groesse);
            }};
}
