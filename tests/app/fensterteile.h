// The window's controls as the tests reach them: found once by the object names the
// window gives them (the names its layout and the accessibility tree show), so that a
// test depends on what a control is called, not on how the window keeps it. The result
// list is reached as the model its view shows, for the tests that make one up.
//
//   Teile(feuler).B_Suchen, Teile(fenster).kp1->width(), Teile(feuler).ergebnisse
#pragma once

#include "animationsansicht.h"
#include "beispielbox.h"
#include "ergebnisansicht.h"
#include "ergebnisliste.h"
#include "graphansicht.h"
#include "tfeuler.h"
#include "zeilenansicht.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <memory>

class Fensterteile : public QObject {
public:
    explicit Fensterteile(Tfeuler& f) : QObject(&f), f(f) { setObjectName(Name()); }
    static QString Name() { return QStringLiteral("Fensterteile der Tests"); }

private:
    Tfeuler& f;
    template <class T> T* Finden(const char* name) const {
        T* teil = f.findChild<T*>(QLatin1String(name));
        if (!teil) {
            qFatal("Das Fenster hat kein Steuerelement %s", name);
        }
        return teil;
    }

public:
    // Containers.
    QWidget* const Panel2 = Finden<QWidget>("Panel2");
    QWidget* const Panel4 = Finden<QWidget>("Panel4");
    QWidget* const eulergraph = Finden<QWidget>("eulergraph");
    QWidget* const Panel12 = Finden<QWidget>("Panel12");
    QWidget* const Panel1 = Finden<QWidget>("Panel1");
    QFrame* const Panel10 = Finden<QFrame>("Panel10");
    QWidget* const Panel6 = Finden<QWidget>("Panel6");
    QLabel* const Panel8 = Finden<QLabel>("Panel8");
    QWidget* const Panel11 = Finden<QWidget>("Panel11");
    QFrame* const Panel9 = Finden<QFrame>("Panel9");
    QWidget* const Panel5 = Finden<QWidget>("Panel5");

    // Tool bar.
    QToolButton* const S5 = Finden<QToolButton>("S5");
    QToolButton* const S6 = Finden<QToolButton>("S6");
    QToolButton* const S3 = Finden<QToolButton>("S3");
    QToolButton* const S4 = Finden<QToolButton>("S4");
    QToolButton* const S1 = Finden<QToolButton>("S1");
    QToolButton* const S2 = Finden<QToolButton>("S2");

    // Left column.
    QWidget* const R1 = Finden<QWidget>("R1");
    QRadioButton* const R1Euler = Finden<QRadioButton>("R1Euler");
    QRadioButton* const R1Hamilton = Finden<QRadioButton>("R1Hamilton");
    QLabel* const Label3 = Finden<QLabel>("Label3");
    Zeilenansicht* const LKnoten = Finden<Zeilenansicht>("LKnoten");
    QLabel* const Label4 = Finden<QLabel>("Label4");
    QLineEdit* const EditX = Finden<QLineEdit>("EditX");
    QLabel* const Label5 = Finden<QLabel>("Label5");
    QLineEdit* const EditY = Finden<QLineEdit>("EditY");
    QPushButton* const B_Knoten = Finden<QPushButton>("B_Knoten");
    QPushButton* const B_Loeschen = Finden<QPushButton>("B_Loeschen");
    QPushButton* const B_Aendern = Finden<QPushButton>("B_Aendern");
    QLabel* const Label6 = Finden<QLabel>("Label6");
    Zeilenansicht* const LKanten = Finden<Zeilenansicht>("LKanten");
    QLabel* const Label7 = Finden<QLabel>("Label7");
    QLineEdit* const Edit1 = Finden<QLineEdit>("Edit1");
    QLineEdit* const Edit2 = Finden<QLineEdit>("Edit2");
    QPushButton* const B_Kante = Finden<QPushButton>("B_Kante");
    QPushButton* const B_KanteLoeschen = Finden<QPushButton>("B_KanteLoeschen");
    QCheckBox* const C_Punkte = Finden<QCheckBox>("C_Punkte");
    QCheckBox* const CB_Pfad = Finden<QCheckBox>("CB_Pfad");
    QPushButton* const B_Suchen = Finden<QPushButton>("B_Suchen");
    QPushButton* const B_Anzeige = Finden<QPushButton>("B_Anzeige");

    // Views and the bottom row.
    Animationsansicht* const kp2 = Finden<Animationsansicht>("kp2");
    Ergebnisansicht* const Liste_E = Finden<Ergebnisansicht>("Liste_E");
    Graphansicht* const kp1 = Finden<Graphansicht>("kp1");
    QLabel* const Label1 = Finden<QLabel>("Label1");
    QLabel* const Label2 = Finden<QLabel>("Label2");
    Beispielbox* const Liste = Finden<Beispielbox>("Liste");

    /// The lines Liste_E shows.
    Ergebnisliste& ergebnisse = *static_cast<Ergebnisliste*>(Liste_E->model());
};

/// Answers the question about unsaved edits that the next action asks with "Verwerfen".
inline void NaechsteFrageVerwerfen(QObject* kontext) {
    QTimer::singleShot(0, kontext, [] {
        if (auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            for (QAbstractButton* knopf : frage->buttons()) {
                if (frage->buttonRole(knopf) == QMessageBox::DestructiveRole) {
                    knopf->click();
                    return;
                }
            }
        }
    });
}

/// The controls of the window, found at the first call and kept with the window.
inline Fensterteile& Teile(Tfeuler& fenster) {
    auto* gefunden = fenster.findChild<QObject*>(Fensterteile::Name(), Qt::FindDirectChildrenOnly);
    if (auto* teile = dynamic_cast<Fensterteile*>(gefunden)) {
        return *teile;
    }
    return *new Fensterteile(fenster);
}
inline Fensterteile& Teile(Tfeuler* fenster) {
    return Teile(*fenster);
}
inline Fensterteile& Teile(const std::unique_ptr<Tfeuler>& fenster) {
    return Teile(*fenster);
}
