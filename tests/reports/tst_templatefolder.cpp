/*
 * Runs the install script on a temporary program folder that already holds one edited template,
 * then compares the result with the shipped base templates. The edited file must keep its bytes,
 * the other shipped files must arrive byte for byte, and nothing else may appear.
 */
#include "support/FileSteps.h"

#include "reports/BaseTemplates.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

/// scripts/install-templates.sh, as an installation and the demo run it.
class TestTemplateFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesOnlyWhatIsMissing();
};

void TestTemplateFolder::copiesOnlyWhatIsMissing()
{
    QTemporaryDir program;
    const QString folder = program.filePath(QStringLiteral("Relatorios"));
    QVERIFY(QDir().mkpath(folder));
    // The name has to be one of the shipped files, or the folder listing at the end would hold one
    // file too many.
    const QString edited = folder + QStringLiteral("/RELPADRAO A4 D6.rtm");
    writeFile(edited, "o modelo que a loja mudou");

    QProcess install;
    install.start(QStringLiteral("bash"),
                  {QStringLiteral(DORVANE_BASE_TEMPLATES "/../scripts/install-templates.sh"),
                   program.path()});
    QVERIFY(install.waitForFinished());
    QCOMPARE(install.exitCode(), 0);

    QCOMPARE(fileBytes(edited), QByteArray("o modelo que a loja mudou"));
    // The base templates and the query files and templates of the print dialogs.
    const QStringList shipped =
            QDir(QStringLiteral(DORVANE_BASE_TEMPLATES)).entryList(QDir::Files);
    for (const QString &file : reports::baseTemplateFiles())
        QVERIFY2(shipped.contains(file), qPrintable(file));
    for (const QString &file : shipped) {
        const QString installed = folder + QLatin1Char('/') + file;
        QVERIFY2(QFile::exists(installed), qPrintable(file));
        if (installed != edited)
            QCOMPARE(fileBytes(installed),
                     fileBytes(QStringLiteral(DORVANE_BASE_TEMPLATES "/") + file));
    }
    // Equal lists rule out extra files; Hidden also brings in dot files the script might leave
    // behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), shipped);
}

QTEST_GUILESS_MAIN(TestTemplateFolder)
#include "tst_templatefolder.moc"
