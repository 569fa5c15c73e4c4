// The window program's command line and its start.
#include "fensteraufruf.h"

#include "fehler.h"
#include "fensteranzeige.h"
#include "tfeuler.h"

Befehlszeile FensterBefehlszeile() {
    Befehlszeile befehl(
        QStringLiteral("zyklomat"), {QStringLiteral("zyklomat [DATEI.egr]")},
        QStringLiteral(
            "Zyklomat zeigt einen kleinen ungerichteten Graphen und sucht darin von einem\n"
            "Startknoten aus alle Eulerwege, Hamiltonkreise oder Hamilton-Pfade."));
    befehl.Argument(QStringLiteral("DATEI.egr"),
                    QStringLiteral("eine Graphdatei, die nach dem Start geladen wird"));
    // The toolkit reads these from the command line itself (man 1 zyklomat).
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "display", "geometry", "session", "style", "stylesheet"}) {
        // The true marks options followed by a value, as in "-style fusion", so that the value is
        // not taken for the graph file.
        befehl.VerborgeneOption(QString::fromLatin1(name), true);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        // These are plain switches: a file name after one of them remains an argument.
        befehl.VerborgeneOption(QString::fromLatin1(name), false);
    }
    return befehl;
}

QString Startdatei(const Befehlszeile& befehl) {
    const QStringList dateien = befehl.Argumente();
    if (dateien.size() > 1) {
        throw Fehler(QStringLiteral("Nur eine Datei je Aufruf. %1").arg(befehl.Aufrufzeile()));
    }
    // value(0) yields an empty string when the list is empty, where indexing would be invalid.
    return dateien.value(0);
}

// The window must be shown before the file is loaded: the reset and start example of the first
// showing would otherwise replace the file's graph.
void FensterZeigen(Tfeuler& feuler, const QString& datei, Fensteranzeige* anzeige) {
    if (anzeige) {
        anzeige->Zeigen();
    } else {
        feuler.show();
    }
    if (!datei.isEmpty()) {
        feuler.DateiOeffnen(datei);
    }
}
