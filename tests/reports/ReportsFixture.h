#pragma once

#include "support/TestDatabase.h"

#include "data/UDmAssistencia.h"
#include "data/UDmAuxiliar.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "reports/BaseTemplates.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

/// A fresh database with both data modules connected, a program folder of its
/// own ($DORVANE_PROGRAM_DIR) whose Relatorios folder holds the repository's
/// base templates, and an INI file of its own ($VELMARO_INI).
struct ReportsFixture
{
    QTemporaryDir program;
    TestDatabase db;
    TDmAssistencia dm;
    TDmAuxiliar aux{dm};
    QStringList refusals;

    explicit ReportsFixture(TestDatabase::Content content = TestDatabase::Content::SchemaOnly,
                            const QString &seed = {})
        : db(content)
    {
        if (!seed.isEmpty())
            db.run(seed);
        qputenv("DORVANE_PROGRAM_DIR", program.path().toLocal8Bit());
        // Window places and the designer's preferences stay in the test's folder.
        qputenv("VELMARO_INI", program.filePath(QStringLiteral("VELMARO.Ini")).toLocal8Bit());
        QDir(program.path()).mkpath(QStringLiteral("Relatorios"));
        for (const QString &file : reports::baseTemplateFiles())
            QFile::copy(baseTemplate(file), folder() + QLatin1Char('/') + file);
        dm.connectTo(db.connectParams());
        aux.setMessageHook([this](const QString &text) { refusals << text; });
    }

    static QString baseTemplate(const QString &file)
    {
        return QStringLiteral(DORVANE_BASE_TEMPLATES "/") + file;
    }

    QString folder() const { return program.filePath(QStringLiteral("Relatorios")); }
    QString file(const QString &name) const { return folder() + QLatin1Char('/') + name; }

    /// The committed rows of RELATORIOS as another connection sees them,
    /// "TIPO/NOME", in order.
    QStringList rows() const
    {
        auto again = db.connectAgain();
        fb::Transaction transaction(*again);
        transaction.start();
        fb::Statement select(transaction, QStringLiteral("SELECT TIPO, NOME FROM RELATORIOS "
                                                         "ORDER BY TIPO, NOME"));
        select.execute();
        QStringList rows;
        while (select.fetch())
            rows << select.value(0).toString() + QLatin1Char('/') + select.value(1).toString();
        return rows;
    }

    /// Every file of the templates folder but the base templates, hidden
    /// ones too, in order.
    QStringList files() const
    {
        QStringList names = QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString &base : reports::baseTemplateFiles())
            names.removeAll(base);
        return names;
    }
};
