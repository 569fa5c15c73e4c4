// The text forms: worked values, the number grammar, node references, messages,
// readable node letters, and independence from the machine's locale.
#include "fehler.h"
#include "textformen.h"

#include <QtTest>
#include <clocale>

// Drives the conversions mostly from tables: a slot ending in _data fills rows, and Qt Test runs
// the slot of the same name without that ending once per row, where QFETCH reads the columns by
// name. A column's name and type must therefore match in both slots.
class TextformenTest : public QObject {
    Q_OBJECT
private slots:
    void zahlZuText_data();
    void zahlZuText();
    void textZuZahl_data();
    void textZuZahl();
    void textZuZahlScheitert_data();
    void textZuZahlScheitert();
    void knotenNummer_data();
    void knotenNummer();
    void knotenNummerScheitert_data();
    void knotenNummerScheitert();
    void meldungszitat_data();
    void meldungszitat();
    void lesbareBuchstaben_data();
    void lesbareBuchstaben();
    void nurLesbareFormenZurueck_data();
    void nurLesbareFormenZurueck();
    void kantenZeileUndEnden();
    void knotenZeileUndKoordinatenTexte();
    void deutscheLocaleAendertNichts();
};

// The rows fix two decimal places at most, a comma as the mark, and no trailing zeros or bare
// comma: 0.1 gives "0,1" and 2.0 gives "2".
void TextformenTest::zahlZuText_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.5") << 1.5 << "1,5";
    QTest::newRow("2") << 2.0 << "2";
    QTest::newRow("10") << 10.0 << "10";
    QTest::newRow("0.76") << 0.76 << "0,76";
    QTest::newRow("0.1") << 0.1 << "0,1";
    QTest::newRow("-2.5") << -2.5 << "-2,5";
    QTest::newRow("-0.004 never -0") << -0.004 << "0";
    QTest::newRow("-0.005 halves away from zero") << -0.005 << "-0,01";
    // 0.125 is exact in binary, so this is a true half: rounding to even would give 0,12, rounding
    // away from zero gives 0,13.
    QTest::newRow("0.125") << 0.125 << "0,13";
    QTest::newRow("123.456") << 123.456 << "123,46";
    QTest::newRow("0.999 carries") << 0.999 << "1";
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("99.995 carries into a new digit") << 99.995 << "100";
    // The stored double is about 1.00499999999999989, so rounding its real value gives 1,00 and
    // then "1"; adding a small correction before rounding would break this row.
    QTest::newRow("1.005 is below the half in binary") << 1.005 << "1";
    QTest::newRow("0.0049 rounds to 0") << 0.0049 << "0";
    QTest::newRow("0.005") << 0.005 << "0,01";
    QTest::newRow("-100") << -100.0 << "-100";
    QTest::newRow("2.02") << 2.02 << "2,02";
    // This exceeds a 64-bit integer (about 9.2 * 10^18), so the row rules out rounding through
    // one. It also demands plain digits instead of an exponent.
    QTest::newRow("1e20") << 1e20 << "100000000000000000000";
}

void TextformenTest::zahlZuText() {
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(ZahlZuText(x), text);
}

void TextformenTest::textZuZahl_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    QTest::newRow("point") << "1.5" << 1.5;
    QTest::newRow("comma") << "1,5" << 1.5;
    QTest::newRow("spaces around") << "  1,50 " << 1.5;
    QTest::newRow("0.76") << "0.76" << 0.76;
    QTest::newRow("0,76") << "0,76" << 0.76;
    QTest::newRow("+0,760") << "+0,760" << 0.76;
    QTest::newRow("-0.76") << "-0.76" << -0.76;
    QTest::newRow("exponent") << "2e1" << 20.0;
    QTest::newRow("exponent with sign") << "25E-1" << 2.5;
    QTest::newRow("no integer digits") << ",5" << 0.5;
    QTest::newRow("no fraction digits") << "3." << 3.0;
    // A mark with no digit on either side still reads as 0, whereas a lone sign is in the table of
    // failing texts.
    QTest::newRow("comma alone") << "," << 0.0;
    QTest::newRow("large") << "1e300" << 1e300;
    QTest::newRow("below the smallest number reads as 0") << "1e-400" << 0.0;
    QTest::newRow("many zeros before a tiny exponent") << "0,0000001e-330" << 0.0;
    QTest::newRow("subnormal") << "5e-324" << 5e-324;
    // The exponent alone is beyond the double range, but 0.001 * 10^311 is 10^308 and fits. The
    // range has to be judged on the whole value, not on the exponent.
    QTest::newRow("large by digits after the comma") << "0,001e311" << 1e308;
    QTest::newRow("what ZahlZuText writes") << "-2,02" << -2.02;
}

void TextformenTest::textZuZahl() {
    QFETCH(QString, text);
    QFETCH(double, wert);
    // For doubles QCOMPARE allows a small relative difference, so these rows do not pin the last
    // bit. An expected 0 leaves no such room, which keeps the underflow rows strict.
    QCOMPARE(TextZuZahl(text), wert);
}

void TextformenTest::textZuZahlScheitert_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("two marks") << "1.2.3"
                               << "'1,2,3' ist kein gültiger Gleitkommawert";
    QTest::newRow("1.5.1") << "1.5.1"
                           << "'1,5,1' ist kein gültiger Gleitkommawert";
    QTest::newRow("empty") << ""
                           << "'' ist kein gültiger Gleitkommawert";
    QTest::newRow("letters") << "abc"
                             << "'abc' ist kein gültiger Gleitkommawert";
    QTest::newRow("blank only") << " "
                                << "' ' ist kein gültiger Gleitkommawert";
    QTest::newRow("sign only") << "-"
                               << "'-' ist kein gültiger Gleitkommawert";
    QTest::newRow("exponent without digits") << "1e"
                                             << "'1e' ist kein gültiger Gleitkommawert";
    QTest::newRow("space inside") << "1 5"
                                  << "'1 5' ist kein gültiger Gleitkommawert";
    QTest::newRow("overflow") << "1e400"
                              << "'1e400' ist kein gültiger Gleitkommawert";
    QTest::newRow("overflow by many digits")
        << QString(400, QLatin1Char('9'))
        << QLatin1Char('\'') + QString(60, QLatin1Char('9')) +
               QStringLiteral("…' ist kein gültiger Gleitkommawert");
    QTest::newRow("overflow by digits and exponent")
        << "1000e306"
        << "'1000e306' ist kein gültiger Gleitkommawert";
    QTest::newRow("hex") << "0x10"
                         << "'0x10' ist kein gültiger Gleitkommawert";
    QTest::newRow("inf") << "inf"
                         << "'inf' ist kein gültiger Gleitkommawert";
    QTest::newRow("a megabyte, quoted to 60 characters")
        << QString(1 << 20, QLatin1Char('7')) + QLatin1Char('x')
        << QLatin1Char('\'') + QString(60, QLatin1Char('7')) +
               QStringLiteral("…' ist kein gültiger Gleitkommawert");
    // The length 3 is needed because a plain C string would end at the NUL. An octal escape takes
    // at most three digits, so the 2 is a character of its own.
    QTest::newRow("NUL shown") << QString::fromLatin1("1\0002", 3)
                               << "'1␀2' ist kein gültiger Gleitkommawert";
}

void TextformenTest::textZuZahlScheitert() {
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    try {
        TextZuZahl(text);
        QFAIL("conversion did not fail");
    } catch (const Fehler& f) {
        QCOMPARE(f.Meldung, meldung);
    }
}

// A single character stands for its code minus 64: A is 65 and gives 1, [ is 91 and gives 27, a is
// 97 and gives 33. In longer references the first character is dropped and the rest is read as an
// integer, so K12 gives 12.
void TextformenTest::knotenNummer_data() {
    QTest::addColumn<QString>("bezug");
    QTest::addColumn<int>("nummer");
    QTest::newRow("A") << "A" << 1;
    QTest::newRow("Z") << "Z" << 26;
    QTest::newRow("[") << "[" << 27;
    QTest::newRow("backslash") << "\\" << 28;
    QTest::newRow("a") << "a" << 33;
    QTest::newRow("K12") << "K12" << 12;
    QTest::newRow("12 reads the rest") << "12" << 2;
    QTest::newRow("signed rest") << "X-3" << -3;
}

void TextformenTest::knotenNummer() {
    QFETCH(QString, bezug);
    QFETCH(int, nummer);
    QCOMPARE(KnotenNummer(bezug), nummer);
}

void TextformenTest::knotenNummerScheitert_data() {
    QTest::addColumn<QString>("bezug");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("empty") << ""
                           << "'' ist kein gültiger Integerwert";
    QTest::newRow("letters") << "AB"
                             << "'B' ist kein gültiger Integerwert";
    QTest::newRow("sign only") << "A-"
                               << "'-' ist kein gültiger Integerwert";
    // Eleven digits exceed a 32-bit int, whose largest value is 2147483647, and must fail instead
    // of wrapping.
    QTest::newRow("too large") << "A99999999999"
                               << "'99999999999' ist kein gültiger Integerwert";
    QTest::newRow("blank") << "A 1"
                           << "' 1' ist kein gültiger Integerwert";
    // The tab counts as one of the 60 quoted characters, which leaves room for 59 of the 100
    // nines.
    QTest::newRow("long, with a tab") << QStringLiteral("A\t") + QString(100, QLatin1Char('9'))
                                      << QStringLiteral("'␉") + QString(59, QLatin1Char('9')) +
                                             QStringLiteral("…' ist kein gültiger Integerwert");
}

void TextformenTest::meldungszitat_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zitat");
    const QString sechzig = QString(60, QLatin1Char('x'));
    QTest::newRow("short") << "A-B"
                           << "A-B";
    QTest::newRow("60 whole") << sechzig << sechzig;
    QTest::newRow("61 cut") << sechzig + QLatin1Char('y') << sechzig + QChar(u'…');
    // The count 9 keeps the leading NUL from ending the text. The codes below 0x20 and DEL turn
    // into their control pictures, 0x85 into a written hex code, and 0xA0 and 0xE4 stay as they
    // are.
    QTest::newRow("control characters") << QString::fromLatin1("\0\t\r\n\x1f\x7f\x85\xa0\xe4", 9)
                                        << QStringLiteral("␀␉␍␊␟␡\\x85\u00a0\u00e4");
    // Visible forms do not count against the 60 characters of the text.
    QTest::newRow("60 NULs") << QString(61, QChar(u'\0')) << QString(60, QChar(u'␀')) + QChar(u'…');
    // The emoji takes UTF-16 units 60 and 61. A cut after 60 units would leave half of it, so the
    // whole pair goes and 59 letters remain.
    QTest::newRow("no half surrogate pair") << QString(59, QLatin1Char('x')) + QStringLiteral("😀z")
                                            << QString(59, QLatin1Char('x')) + QChar(u'…');
}

void TextformenTest::meldungszitat() {
    QFETCH(QString, text);
    QFETCH(QString, zitat);
    QCOMPARE(Meldungszitat(text), zitat);
}

// Node v has code v + 64, so DEL (127) is node 63 and the C1 range 128 to 159 is nodes 64 to 95.
// These are written as numbers; 160 is a letter again.
void TextformenTest::lesbareBuchstaben_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lesbar");
    const auto c = [](char16_t code) { return QString(QChar(code)); };
    QTest::newRow("A bis ~ wie sie sind") << "AZ[\\]^_`az{|}~"
                                          << "AZ[\\]^_`az{|}~";
    QTest::newRow("Knoten 63, DEL") << c(0x7F) << "⟨127⟩";
    QTest::newRow("Knoten 64, der erste C1") << c(0x80) << "⟨128⟩";
    QTest::newRow("Knoten 95, der letzte C1") << c(0x9F) << "⟨159⟩";
    QTest::newRow("Knoten 96 bis 100 wie sie sind")
        << c(0xA0) + c(0xA1) + c(0xA4) << c(0xA0) + c(0xA1) + c(0xA4);
    QTest::newRow("Zeile") << QStringLiteral("A~") + c(0x7F) + c(0x80) + QStringLiteral("A")
                           << "A~⟨127⟩⟨128⟩A";
    QTest::newRow("Knotenzeile") << c(0x90) + QStringLiteral("\t(1|2)") << "⟨144⟩\t(1|2)";
    QTest::newRow("leer") << QString() << QString();
}

// Each unreadable letter as its code in angle brackets, and back again.
void TextformenTest::lesbareBuchstaben() {
    QFETCH(QString, text);
    QFETCH(QString, lesbar);
    QCOMPARE(LesbareBuchstaben(text), lesbar);
    // Running each row backwards shows that nothing is lost: two texts with the same readable form
    // could not both pass.
    QCOMPARE(BuchstabenAusLesbaren(lesbar), text);
}

// These texts resemble an escaped letter but are not what the writer produces: 65 is a plain A,
// 160 lies just past the escaped range, and 0127 has a leading zero.
void TextformenTest::nurLesbareFormenZurueck_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("A als Code") << "⟨65⟩";
    QTest::newRow("Knoten 96 als Code") << "⟨160⟩";
    QTest::newRow("führende Null") << "⟨0127⟩";
    QTest::newRow("ohne Ende") << "A⟨127";
    QTest::newRow("Leerzeichen") << "⟨ 127⟩";
    QTest::newRow("Vorzeichen") << "⟨+12⟩";
    QTest::newRow("andere Klammern") << "<127>";
}

// Only the forms LesbareBuchstaben writes turn back into letters.
void TextformenTest::nurLesbareFormenZurueck() {
    QFETCH(QString, text);
    QCOMPARE(BuchstabenAusLesbaren(text), text);
}

void TextformenTest::knotenNummerScheitert() {
    QFETCH(QString, bezug);
    QFETCH(QString, meldung);
    try {
        KnotenNummer(bezug);
        QFAIL("conversion did not fail");
    } catch (const Fehler& f) {
        QCOMPARE(f.Meldung, meldung);
    }
}

void TextformenTest::kantenZeileUndEnden() {
    // The smaller number comes first whichever way the ends are passed, so A-F is not also written
    // as F-A.
    QCOMPARE(KantenZeile(6, 1), QStringLiteral("A-F"));
    QCOMPARE(KantenZeile(1, 6), QStringLiteral("A-F"));
    QCOMPARE(KantenZeile(27, 3), QStringLiteral("C-["));
    QCOMPARE(KantenZeile(26, 27), QStringLiteral("Z-["));
    QCOMPARE(KantenZeile(4, 4), QStringLiteral("D-D"));
    QCOMPARE(KnotenBuchstabe(28), QLatin1Char('\\'));

    const Kantenenden af = KantenEnden(QStringLiteral("A-F"));
    QCOMPARE(af.a, 1);
    QCOMPARE(af.b, 6);
    // Reading keeps the written order and does not sort: K-J gives 11 and then 10.
    const Kantenenden kj = KantenEnden(QStringLiteral("K-J"));
    QCOMPARE(kj.a, 11);
    QCOMPARE(kj.b, 10);
    const Kantenenden cx = KantenEnden(QStringLiteral("C-["));
    QCOMPARE(cx.a, 3);
    QCOMPARE(cx.b, 27);
    const Kantenenden lang = KantenEnden(QStringLiteral("K12-A3"));
    QCOMPARE(lang.a, 12);
    QCOMPARE(lang.b, 3);
    // Three characters read as two single references, whatever the characters are.
    const Kantenenden klein = KantenEnden(QStringLiteral("a-a"));
    QCOMPARE(klein.a, 33);
    QCOMPARE(klein.b, 33);
    // The second end is the character '-' itself, code 45, so its number is 45 - 64 = -19:
    // negative, but not an error here.
    const Kantenenden strich = KantenEnden(QStringLiteral("A--"));
    QCOMPARE(strich.b, '-' - Buchstabenversatz);
    // Divided at the first '-', the first two lines have nothing in front of it, and in the third
    // the reference AB has no number after its first letter.
    for (const char* falsch : {"--A", "-AB", "AB-"}) {
        try {
            KantenEnden(QString::fromLatin1(falsch));
            QFAIL(falsch);
        } catch (const Fehler&) {
        }
    }
    try {
        KantenEnden(QStringLiteral("AB"));
        QFAIL("a line without '-' must fail");
    } catch (const Fehler& f) {
        QCOMPARE(f.Meldung, QStringLiteral("'' ist kein gültiger Integerwert"));
    }
}

void TextformenTest::knotenZeileUndKoordinatenTexte() {
    QCOMPARE(KnotenZeile(3, 1.5, -2), QStringLiteral("C\t(1,5|-2)"));
    QCOMPARE(KnotenZeile(1, 0.125, -0.004), QStringLiteral("A\t(0,13|0)"));

    // The pieces come back as text exactly as written, so the point in 0.76 stays; turning them
    // into numbers is a separate step.
    const Koordinatentexte beispiel = KoordinatenTexte(QStringLiteral("A\t(0.76|2.14)"));
    QCOMPARE(beispiel.x, QStringLiteral("0.76"));
    QCOMPARE(beispiel.y, QStringLiteral("2.14"));
    const Koordinatentexte eigen = KoordinatenTexte(QStringLiteral("C\t(1,5|-2)"));
    QCOMPARE(eigen.x, QStringLiteral("1,5"));
    QCOMPARE(eigen.y, QStringLiteral("-2"));
    // Without "(" or "|" the pieces come out empty or short, never out of range.
    const Koordinatentexte ohne = KoordinatenTexte(QStringLiteral("B"));
    QCOMPARE(ohne.x, QString());
    QCOMPARE(ohne.y, QString());
    const Koordinatentexte leer = KoordinatenTexte(QString());
    QCOMPARE(leer.x, QString());
    QCOMPARE(leer.y, QString());
}

// setlocale works on the whole process, and in a German locale C functions such as strtod and
// printf use a comma as the decimal mark. Conversions built on them would then read 1.5 as 1.
void TextformenTest::deutscheLocaleAendertNichts() {
    // A null result means that the system lacks this locale and nothing was changed, so the checks
    // would prove nothing.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        QSKIP("the German locale is not installed here");
    }
    QCOMPARE(ZahlZuText(1.5), QStringLiteral("1,5"));
    QCOMPARE(ZahlZuText(-0.005), QStringLiteral("-0,01"));
    QCOMPARE(TextZuZahl(QStringLiteral("1.5")), 1.5);
    QCOMPARE(TextZuZahl(QStringLiteral("1,5")), 1.5);
    std::setlocale(LC_ALL, "C");
}

QTEST_GUILESS_MAIN(TextformenTest)
#include "tst_textformen.moc"
