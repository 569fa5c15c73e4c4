// The print dialog's file output checked as a save, and the PDF written through the
// safe save instead of the printer's own file.
#include "druckausgabe.h"

#include "dateizugriff.h"
#include "listenausgabe.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

void DateiausgabePruefen(QPrintDialog& dialog) {
    // Qt's dialog names the field of the output file "filename" and enables it only while
    // a file is the output; its print button's own check opens that file at once.
    auto* knoepfe = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    auto* dateiname = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!knoepfe || !dateiname) {
        return; // a dialog built otherwise keeps its own check
    }
    QObject::disconnect(knoepfe, SIGNAL(accepted()), &dialog, nullptr);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, [&dialog, dateiname] {
        if (dateiname->isEnabled()) {
            if (ErsetzenErlaubt(&dialog, dateiname->text())) {
                dialog.accept();
            }
            return;
        }
        // A printer: the checks of its options, as the dialog makes them.
        if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields")) {
            dialog.accept();
        }
    });
}

bool InDatei(const QPrinter& drucker) {
    return !drucker.outputFileName().isEmpty();
}

void DruckdateiSchreiben(const QPrinter& drucker, const QList<Bildseite>& seiten) {
    Dateiersatz datei(drucker.outputFileName(), Wortlaut::Ausgabe);
    QByteArray daten;
    {
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setPdfVersion(drucker.pdfVersion());
        pdf.setResolution(drucker.resolution());
        pdf.setTitle(drucker.docName());
        pdf.setCreator(drucker.creator());
        pdf.setPageLayout(drucker.pageLayout());
        if (!SeitenZeichnen(pdf, seiten)) {
            throw Fehler(QStringLiteral("Die PDF-Datei ließ sich nicht anlegen"));
        }
    }
    datei.Schreiben(daten);
    datei.Abschliessen();
}
