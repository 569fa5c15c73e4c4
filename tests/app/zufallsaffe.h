// A seeded random user for the window: clicks, double clicks, drags and wheel turns on the
// widget under a random point of whatever is in front (a popup, a modal dialog, else the
// window), right clicks with their context menus, keys to the focused widget, typed text,
// and answers to message boxes and dialogs. A watchdog thread ends the program with a
// report when the event loop stops answering; the sanitizers end it on a fault.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>

class QWidget;
class Tfeuler;

/// Watches the event loop from a thread of its own: a timer of the loop says every few
/// milliseconds that it runs, and when it has not said so for `frist` milliseconds, the
/// watchdog prints the last steps and the main thread's stack and aborts the program.
class Wachhund : public QObject {
    Q_OBJECT
public:
    explicit Wachhund(int frist);
    ~Wachhund() override;
    Wachhund(const Wachhund&) = delete;
    Wachhund& operator=(const Wachhund&) = delete;

    /// Notes a step for the report; the last few are kept.
    void Notieren(const QString& schritt);

private:
    void Wachen();
    static qint64 Jetzt();

    const int frist;
    std::atomic<qint64> lebenszeichen;
    std::atomic<bool> ende{false};
    std::mutex sperre;
    std::condition_variable wecker;
    std::deque<std::string> letzte;
    std::thread waechter;
};

/// The random user. Start() takes the first step; each step schedules the next before it
/// acts, so that steps go on inside the event loops a step opens (a menu, a dialog, a
/// search's pauses), as a user's clicks do.
class Zufallsaffe : public QObject {
    Q_OBJECT
public:
    Zufallsaffe(Tfeuler& fenster, unsigned saat, int schritte, Wachhund& hund);

    void Start();
    /// All steps taken and everything they opened closed again.
    bool Fertig() const { return fertig; }
    int Getan() const { return getan; }

    /// A random whole number from 0 to n - 1.
    int Zahl(int n);

private:
    void Schritt();
    /// After the last step: closes what is open and stops what runs, a piece at a time,
    /// until nothing is left.
    void Aufraeumen();
    QWidget* Vorne() const;
    /// A random point of `vorne`, and the widget under it with the point in its coordinates.
    QWidget* Unter(QWidget* vorne, QPoint& lokal);
    void Klicken(QWidget* vorne);
    void Ziehen(QWidget* vorne);
    void Drehen(QWidget* vorne);
    void Rechtsklick(QWidget* vorne);
    void Taste();
    void Tippen();
    void Knopf(QWidget* vorne);
    void Antworten(QWidget* vorne);
    /// Notes the step before it acts: a step that hangs is the last one in the report.
    void Melden(const QString& was);

    Tfeuler& fenster;
    std::mt19937 zufall;
    const int schritte;
    Wachhund& hund;
    int getan = 0;
    bool fertig = false;
};
