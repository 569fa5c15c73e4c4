// The zooms and coordinates at the edge of what a double holds, for every test that
// turns world coordinates into pixels: columns "zoom" and "weit" (a coordinate).
#pragma once

#include <QTest>

#include <limits>

inline void RiesigeWerteZeilen() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("weit");
    QTest::newRow("huge zoom") << 1e300 << 1.0;
    QTest::newRow("infinite zoom") << std::numeric_limits<double>::infinity() << 1.0;
    QTest::newRow("tiny zoom") << 1e-300 << 1.0;
    QTest::newRow("huge coordinates") << 1.0 << 1e200;
    QTest::newRow("just beyond the int range") << 1.0 << 4.3e7;
}
