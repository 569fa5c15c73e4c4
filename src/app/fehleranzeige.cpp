// The application's error box.
#include "fehleranzeige.h"

#include <QDir>
#include <QMessageBox>

// Shows a modal error box and returns only once it is closed; the file line appears only for a
// non-empty path.
void FehlerZeigen(QWidget* eltern, const QString& meldung, const QString& datei) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zyklomat"), meldung + QLatin1Char('.'),
                    QMessageBox::Ok, eltern);
    if (!datei.isEmpty()) {
        box.setInformativeText(QStringLiteral("Datei: ") + QDir::toNativeSeparators(datei));
    }
    box.exec();
}
