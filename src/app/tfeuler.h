// The main window: its controls, laid out as designed, and the handlers that turn
// each event into one call of the logic plus what the window must show.
#pragma once

#include "graphzustand.h"

#include <QWidget>

class Beispielbox;
class Dockanordnung;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QToolButton;
class Zeilenansicht;

class Tfeuler : public QWidget {
    Q_OBJECT
public:
    explicit Tfeuler(QWidget* eltern = nullptr);
    ~Tfeuler() override;

    Graphzustand zustand;

    // Containers.
    QWidget* Panel2;
    QWidget* Panel4;
    QWidget* eulergraph;
    QWidget* Panel12;
    QWidget* Panel1;
    QFrame* Panel10;
    QWidget* Panel6;
    QLabel* Panel8;
    QWidget* Panel11;
    QFrame* Panel9;
    QWidget* Panel5;

    // Tool bar.
    QToolButton* S5;
    QToolButton* S6;
    QToolButton* S3;
    QToolButton* S4;
    QToolButton* S1;
    QToolButton* S2;

    // Left column.
    QWidget* R1;
    QRadioButton* R1Euler;
    QRadioButton* R1Hamilton;
    QLabel* Label3;
    Zeilenansicht* LKnoten;
    QLabel* Label4;
    QLineEdit* EditX;
    QLabel* Label5;
    QLineEdit* EditY;
    QPushButton* B_Knoten;
    QPushButton* B_Loeschen;
    QPushButton* B_Aendern;
    QLabel* Label6;
    Zeilenansicht* LKanten;
    QLabel* Label7;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* B_Kante;
    QPushButton* B_KanteLoeschen;
    QCheckBox* C_Punkte;
    QCheckBox* CB_Pfad;
    QPushButton* B_Suchen;
    QPushButton* B_Anzeige;

    // Views and the bottom row.
    QWidget* kp2;
    Zeilenansicht* Liste_E;
    QWidget* kp1;
    QLabel* Label1;
    QLabel* Label2;
    Beispielbox* Liste;

public slots:
    void FormShow();
    void R1C();
    void CB6C();
    void Beispielrufen();
    void kp1Paint();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Aufbauen();
    void LinkeSpalteAufbauen();
    void RechteSpalteAufbauen();
    void MitteAufbauen();
    void Benennen();
    void TabfolgeSetzen();
    void Verbinden();
    /// "Euler" or "Hamilton" by the mode.
    QString Moduswort() const;
    /// Empties the result list and sets the status label's reset text.
    void ErgebnisseZuruecksetzen();

    Dockanordnung* eulergraphDock = nullptr;
    bool gezeigt = false;
};
