#pragma once

#include "DocumentsFixture.h"

#include <QList>
#include <QRegularExpression>

/// The demo shop with an installation's templates folder, for the analysis
/// reports.
struct AnalysisFixture : DocumentsFixture
{
    using DocumentsFixture::DocumentsFixture;

    /// The day \a days from today, as a date field shows it.
    static QString day(int days, int yearDigits)
    {
        return QDate::currentDate().addDays(days).toString(
            yearDigits == 4 ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yy"));
    }

    /// The six-digit order codes a PDF shows, each once, in the order they
    /// first appear.
    static QList<int> printedCodes(const QString &pdf)
    {
        QList<int> codes;
        static const QRegularExpression code(QStringLiteral("\\b\\d{6}\\b"));
        auto it = code.globalMatch(pdfprobe::text(pdf));
        while (it.hasNext()) {
            const int value = it.next().captured().toInt();
            if (!codes.contains(value))
                codes << value;
        }
        return codes;
    }
};
