// A failure that ends the handler it occurs in: conversion and file errors.
// The window shows its text in the error box and carries on; callers make sure
// nothing was changed half-way before it is thrown.
#pragma once

#include <QString>
#include <exception>

class Fehler : public std::exception {
public:
    explicit Fehler(QString meldung) : Meldung(std::move(meldung)) {}
    const char* what() const noexcept override { return "Zyklomat-Fehler"; }

    /// The German text, without the closing full stop the error box adds.
    QString Meldung;
};

/// "Zu wenig Arbeitsspeicher": what the program says when an allocation failed.
inline QString Speichermangel() {
    return QStringLiteral("Zu wenig Arbeitsspeicher");
}
