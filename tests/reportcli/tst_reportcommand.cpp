/*
 * Runs the dorvane-report program as a separate process and checks its exit code, its two output
 * streams and the files it writes. Before the tests, a label template and a logo are saved in one
 * temporary folder that the whole class shares. A test then passes paths in that folder to
 * runCommand and reads the results back from PDF, CSV, XLSX or PNG. Order matters:
 * labelsFromATabSeparatedFile writes etiquetas.txt, which the "unwritable output" row and the
 * warnings test read later.
 */
#include "report/ReportFixtures.h"
#include "support/PdfProbe.h"
#include "support/TestDatabase.h"
#include "support/XlsxProbe.h"

#include "platform/report/format/TemplateFile.h"

#include <QImage>
#include <QProcess>
#include <QtTest>

using namespace report;
using namespace fixtures;

namespace {

struct Result
{
    // Stays -1 when the program could not start, ran out of time or crashed, so none of these can
    // pass for a success.
    int exitCode = -1;
    QString out;
    QString err;
};

// Blocks until the program ends. A failed start needs no check of its own, because waitForFinished
// then returns false as it does on a timeout.
Result runCommand(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(DORVANE_BINARY_DIR "/dorvane-report"), arguments);
    Result result;
    // After two minutes the untouched result goes back with empty texts, and the destructor of
    // QProcess kills the child.
    if (!process.waitForFinished(120000))
        return result;
    // exitCode() means something only after a normal exit.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// A file that cannot be opened gives an empty array, so the failure shows in the caller's check of
// the content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY leaves just this helper: the failure is recorded, but the calling test goes on. The
// QFile destructor closes the file, so its bytes are written before the program is started.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// A label per row of the "Etiquetas" pipeline: code, name, price, date,
/// notes, a picture and the code as a bar code.
Template labels()
{
    // The order of the elements counts. Those without a name are reported by band and one-based
    // position: the picture, sixth, is "Etiqueta_6" and the bar code "Etiqueta_7".
    Element notes = defaultElement(ElementKind::Memo);
    notes.expression = QStringLiteral("OBS");
    notes.geometry = QRectF(110, 6, 60, 10);
    Element picture = defaultElement(ElementKind::Image);
    picture.expression = QStringLiteral("LOGO");
    picture.geometry = QRectF(175, 0, 15, 15);
    Element code = defaultElement(ElementKind::Barcode);
    code.barcode = BarcodeType::Interleaved2of5;
    // Interleaved 2 of 5 encodes digits in pairs. The five digits of "00007" therefore get a zero
    // in front, and the bars hold "000007".
    code.expression = QStringLiteral("FORMAT(CODIGO, '00000')");
    code.geometry = QRectF(0, 6, 60, 20);
    Template tpl;
    tpl.name = QStringLiteral("Etiquetas");
    // The band's last argument is the pipeline it reads, and the name before "=" in --data has to
    // match it.
    tpl.bands = {band(BandKind::Detail, "Etiqueta", 30,
                      {field("CODIGO", 0, 0, 15), field("NOME", 17, 0, 60),
                       field("PRECO", 80, 0, 25, "###,##0.00"),
                       field("VALIDADE", 110, 0, 25, "dd/mm/yyyy"), notes, picture, code},
                      "Etiquetas")};
    return tpl;
}

} // namespace

class TstReportCommand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        saveTemplate(labels(), path("etiquetas.rtm"));
        // The first data row names this picture as plain logo.png.
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        QVERIFY(logo.save(path("logo.png")));
    }

    void labelsFromATabSeparatedFile()
    {
        // A letter after the colon gives a column's type; NOME goes without. The rows mix the
        // accepted forms: "1,5" and "12.25" are both decimals, "\\n" reaches the file as a
        // backslash and an n and becomes a line break, \N is an empty value, and doubled quotes
        // inside a quoted value stand for one.
        writeBytes(path("etiquetas.txt"),
                   "CODIGO:i\tNOME\tPRECO:f\tVALIDADE:d\tOBS:t\tLOGO:b\n"
                   "7\tParafuso sextavado\t1,5\t2025-03-05\tcaixa com 100\\nzincado\tlogo.png\n"
                   "12\t\"Porca \"\"M8\"\"\"\t12.25\t\\N\t\\N\t\\N\n");
        const Result result = runCommand({path("etiquetas.rtm"), "--data",
                                          "Etiquetas=" + path("etiquetas.txt"), "--pdf",
                                          path("etiquetas.pdf"), "--csv", path("etiquetas.csv"),
                                          "--xlsx", path("etiquetas.xlsx"), "--png",
                                          path("etiquetas.png")});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));

        const QString text = pdfprobe::text(path("etiquetas.pdf"));
        // The values are expected as the template formats them: 1,5 gains a second decimal and the
        // ISO date is turned to day first. "zincado" is the second line of the notes.
        for (const QString &expected : {"Parafuso sextavado", "1,50", "05/03/2025", "zincado",
                                        "Porca \"M8\"", "12,25", "00007", "00012"})
            QVERIFY2(text.contains(expected), qPrintable(expected + " in:\n" + text));
        QStringList decoded = pdfprobe::decodeBarcodes(path("etiquetas.png"));
        // The order in which the codes are found in the picture is not part of the check.
        decoded.sort();
        QCOMPARE(decoded, (QStringList{"000007", "000012"}));

        // Columns follow the elements from top to bottom, then left to right: the bar code at
        // height 6 comes after the date at height 0, but before the notes further right. The
        // second row's missing date leaves two semicolons side by side.
        const QByteArray csv = readAll(path("etiquetas.csv"));
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // The bar code's column holds what its bars encode, as its printed line does.
        QCOMPARE(QString::fromUtf8(csv.mid(3)),
                 QStringLiteral("CODIGO;NOME;PRECO;VALIDADE;Etiqueta_7;OBS\r\n"
                                "7;Parafuso sextavado;1,50;05/03/2025;000007;"
                                "\"caixa com 100\nzincado\"\r\n"
                                "12;\"Porca \"\"M8\"\"\";12,25;;000012;\r\n"));
        // Here the left edge decides the column: code and bar code at 0 take A and B, the name C,
        // the price D and the date E. The label has no heading, so rows[0] is already the first
        // record.
        const xlsxprobe::Sheet sheet = xlsxprobe::read(path("etiquetas.xlsx"));
        QCOMPARE(sheet.rows.size(), size_t(2));
        QCOMPARE(sheet.rows[0].at("A").type, QStringLiteral("n"));
        // Code and bar code stand at the same place: a column each.
        QCOMPARE(sheet.rows[0].at("B").value, QStringLiteral("000007"));
        QCOMPARE(sheet.rows[0].at("D").format, QStringLiteral("###,##0.00"));
        QCOMPARE(sheet.rows[0].at("E").format, QStringLiteral("dd/mm/yyyy"));
    }

    // In Latin-1 the "ã" is a single byte that is not valid UTF-8 before an "o", so the name
    // survives only if the program reads the old code page. In "1.234,56" the point groups
    // thousands, unlike the point in "12.25".
    void semicolonsAndLatin1AsSpreadsheetsSaveThem()
    {
        // A Brazilian spreadsheet saves ";" between values, CRLF, its old code page.
        writeBytes(path("planilha.csv"),
                   QStringLiteral("CODIGO:i;NOME;PRECO:f;VALIDADE:d;OBS;LOGO:b\r\n"
                                  "3;Arruela de pressão;1.234,56;31/12/2025;;\r\n")
                           .toLatin1());
        const Result result = runCommand({path("etiquetas.rtm"), "--data",
                                          "Etiquetas=" + path("planilha.csv"), "--pdf",
                                          path("planilha.pdf")});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        const QString text = pdfprobe::text(path("planilha.pdf"));
        QVERIFY2(text.contains("Arruela de pressão") && text.contains("1.234,56")
                         && text.contains("31/12/2025"),
                 qPrintable(text));
    }

    void templateQueriesRunAgainstTheDatabase()
    {
        TestDatabase db(TestDatabase::Content::Demo);
        const QString shipped = QStringLiteral(DORVANE_BASE_TEMPLATES);
        // The range of dates is wide enough to hold the demo orders whatever the day of the run.
        // The value of "Dados" is looked for in the PDF below.
        const Result result = runCommand(
                {shipped + "/OS POR MAO DE OBRA - RESUMO.rtm", "--db", db.path(), "--param",
                 "DATAI=2000-01-01", "--param", "DATAF=2100-12-31", "--param",
                 "Dados=Todas as ordens", "--pdf", path("resumo.pdf"), "--xlsx",
                 path("resumo.xlsx"), "--data-only"});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        const QString text = pdfprobe::text(path("resumo.pdf"));
        for (const QString &expected :
             {"Dorvane Assistência", "Todas as ordens", "O.S. por mês de abertura",
              "O.S. POR TÉCNICO E MÊS DE ABERTURA", "Juliana Ferreira Lopes"})
            QVERIFY2(text.contains(expected), qPrintable(expected + " in:\n" + text));
        // The data only: a heading and one row per order, the technicians' rows below.
        const xlsxprobe::Sheet sheet = xlsxprobe::read(path("resumo.xlsx"));
        QCOMPARE(sheet.rows[0].at("A").value, QStringLiteral("O.S."));
        QCOMPARE(sheet.rows[0].at("F").value, QStringLiteral("Total"));
        // A lower bound: the heading and at least eight rows.
        QVERIFY(sheet.rows.size() > 8);
    }

    // Exit code 2 stands for a command line that is refused, 1 for a failure during the work
    // itself.
    void failuresExitWithAPortugueseMessage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString tpl = path("etiquetas.rtm");
        QTest::newRow("no output") << QStringList{tpl} << 2 << "Diga o que gravar";
        QTest::newRow("no template") << QStringList{"--pdf", "x.pdf"} << 2 << "Falta o modelo";
        QTest::newRow("unknown option")
                << QStringList{tpl, "--pdf", "x.pdf", "--cor"} << 2 << "Opção desconhecida: --cor";
        QTest::newRow("database twice")
                << QStringList{tpl, "--db", "a.fdb", "--ini", "b.ini", "--pdf", "x.pdf"} << 2
                << "Use --db ou --ini, não os dois";
        QTest::newRow("bad parameter")
                << QStringList{tpl, "--param", "DATAI", "--pdf", "x.pdf"} << 2
                << "--param espera NOME=VALOR";
        QTest::newRow("missing template")
                << QStringList{path("nao existe.rtm"), "--pdf", path("x.pdf")} << 1
                << "nao existe.rtm";
        QTest::newRow("pipeline not given")
                << QStringList{tpl, "--pdf", path("x.pdf")} << 1
                << "O modelo usa o pipeline \"Etiquetas\"";
        QTest::newRow("bad value in the data")
                << QStringList{tpl, "--data", "Etiquetas=" + path("ruim.txt"), "--pdf",
                               path("x.pdf")}
                << 1 << "linha 3: coluna PRECO: \"doze\" não é um número";
        QTest::newRow("missing data file")
                << QStringList{tpl, "--data", "Etiquetas=" + path("sumiu.txt"), "--pdf",
                               path("x.pdf")}
                << 1 << "Não foi possível abrir o arquivo de dados";
        // The data must load here, or the run would stop with the message of the row above; the
        // folder nao/existe is not there.
        QTest::newRow("unwritable output")
                << QStringList{tpl, "--data", "Etiquetas=" + path("etiquetas.txt"), "--pdf",
                               path("nao/existe/x.pdf")}
                << 1 << "Não foi possível gravar o PDF";
        QTest::newRow("missing database")
                << QStringList{tpl, "--db", path("sumiu.fdb"), "--pdf", path("x.pdf")} << 1
                << "sumiu.fdb";
    }

    void failuresExitWithAPortugueseMessage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // Written again for each row, though just one reads it.
        writeBytes(path("ruim.txt"), "NOME;PRECO:f\nParafuso;1,5\nPorca;doze\n");
        const Result result = runCommand(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        if (exitCode == 2)
            QVERIFY(result.err.contains("Uso: dorvane-report MODELO"));
        // A failed run must not leave a PDF behind.
        QVERIFY(!QFile::exists(path("x.pdf")));
    }

    void warningsListElementsOffThePageAndCutTexts()
    {
        Template tpl = labels();
        // Moving keeps the width of 15, so the right edge lands at 205 mm, beyond the 200 mm that
        // can be printed.
        tpl.bands[0].elements[5].geometry.moveLeft(190); // the picture, past the margin
        Element cut = label(QStringLiteral("Etiqueta de identificação do equipamento"), 0, 0, 20);
        cut.name = QStringLiteral("Titulo");
        cut.fit = TextFit::Ellipsis;
        // Added last, so the picture keeps its place and the name "Etiqueta_6".
        tpl.bands[0].elements.push_back(cut);
        saveTemplate(tpl, path("fora.rtm"));
        const Result result = runCommand({path("fora.rtm"), "--data",
                                          "Etiquetas=" + path("etiquetas.txt"), "--pdf",
                                          path("fora.pdf"), "--warnings"});
        // Warnings go to standard output and do not turn the run into a failure.
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.contains("aviso: Elemento fora da área de impressão: \"Etiqueta_6\" "
                                     "da banda \"Etiqueta\", página 1 (passa da largura útil "
                                     "de 200,0 mm)"),
                 qPrintable(result.out));
        QVERIFY2(result.out.contains("aviso: Texto cortado em \"Titulo\" da banda \"Etiqueta\", "
                                     "página 1: \"Etiqueta de identificação do equipamento\""),
                 qPrintable(result.out));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstReportCommand)
#include "tst_reportcommand.moc"
