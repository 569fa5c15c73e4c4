// The application's error box.
#include "fehleranzeige.h"

#include <QMessageBox>

void FehlerZeigen(QWidget* eltern, const QString& meldung) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zyklomat"), meldung + QLatin1Char('.'),
                    QMessageBox::Ok, eltern);
    box.exec();
}

QString Speichermangel() {
    return QStringLiteral("Zu wenig Arbeitsspeicher");
}
