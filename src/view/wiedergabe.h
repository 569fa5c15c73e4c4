// The replay of one result line in kp2: a growing chain of blue arrows from
// node to node, one every 300 milliseconds, with the nodes and letters on top.
#pragma once

#include "zeichenmittel.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <functional>

class Graphzustand;

/// The pause between two arrows of a replay, in milliseconds.
constexpr quint32 Wiedergabepause = 300;

/// What the replay does besides drawing; tests put their own in.
struct Wiedergabehaken {
    /// Copies the picture to kp2.
    std::function<void(const QImage&)> Zeigen;
    /// Lets the window handle its pending events.
    std::function<void()> Verarbeiten;
    /// Waits between two steps, handling the window's events.
    std::function<void(quint32 millisekunden)> Warten;
};

enum class Wiedergabeende {
    Abgelehnt,     ///< a message line or a letter of no node: nothing drawn
    Gestoppt,      ///< Fertig was set during the run
    Durchgelaufen, ///< every step shown, and the wait after the last one over
};

/// Replays the line step by step; Punkte, Zoom and Knotenzahl are read afresh at every
/// step, so edits during the run show from the next step on. Fertig is tested after
/// the events of each step have been handled. A line with a character that names no
/// node in 1 to Knotenzahl is refused before anything is drawn.
/// The caller clears Fertig before (AnzeigeKnoepfe) and sets it again afterwards.
/// @param kp2Groesse the size of kp2 at the start of the run
/// @param darstellung how many pixels the pictures have, and how thick they draw
Wiedergabeende KreisAbspielen(const Graphzustand& zustand, const QString& zeile, QSize kp2Groesse,
                              const Wiedergabehaken& haken, const Darstellung& darstellung = {});

/// Returns after that many milliseconds, handling the window's events all the
/// while, at least once even for 0. Sleeps until an event or the deadline comes,
/// so it costs no processor time while nothing happens.
void Warten(quint32 millisekunden);
