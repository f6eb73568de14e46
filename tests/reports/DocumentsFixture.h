#pragma once

#include "ReportsFixture.h"

#include "support/PdfProbe.h"
#include "support/ScriptedDialogs.h"

#include "platform/report/output/ReportExport.h"
#include "reports/HostReport.h"
#include "reports/UBuilder.h"

#include <QDir>
#include <QFile>

/// The demo shop with the templates folder an installation gets: every file
/// of the repository's Relatorios (base templates, query files, the order
/// print, labels and slips).
struct DocumentsFixture : ReportsFixture
{
    ScriptedDialogs dialogs;
    QTemporaryDir work;

    explicit DocumentsFixture(const QString &seed = {})
        : ReportsFixture(TestDatabase::Content::Demo, seed)
    {
        const QDir repository(QStringLiteral(DORVANE_BASE_TEMPLATES));
        for (const QString &name : repository.entryList(QDir::Files)) {
            QFile::remove(file(name));
            QFile::copy(repository.filePath(name), file(name));
        }
    }

    /// The prepared report of \a builder written as PDF in the work folder.
    QString pdfOf(TFBuilder &builder, const QString &name)
    {
        const QString pdf = work.filePath(name + QStringLiteral(".pdf"));
        report::exportPdf(builder.Report->run(), pdf);
        return pdf;
    }

    /// The PDF's text with each run of blanks made one space.
    static QString text(const QString &pdf, int page = 0)
    {
        return pdfprobe::text(pdf, page).simplified();
    }
};
