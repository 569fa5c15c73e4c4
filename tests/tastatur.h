// Keys to the focused widget, as a keyboard sends them: a test that hands keys to an
// inner widget of its own choosing can pass while a real keyboard fails.
#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

/// Each character as a key with its text; QTest's own character keys know only ASCII,
/// and "ö" has its key code of the same number.
inline void Tippen(const QString& text) {
    for (const QChar zeichen : text) {
        const auto taste = static_cast<Qt::Key>(zeichen.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), taste, QString(zeichen),
                            Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), taste, QString(zeichen),
                            Qt::NoModifier);
    }
}

inline void Taste(Qt::Key taste, Qt::KeyboardModifiers umschalter = {}) {
    QTest::keyClick(QApplication::focusWidget(), taste, umschalter);
}
