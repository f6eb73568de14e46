/*
 * Checks the XML form of report templates: that writing and reading give back the same template,
 * that bad files are refused with a reason and a line, and that saving respects what is already on
 * disk. writeTemplate and parseTemplate work in memory, saveTemplate and loadTemplate on a path.
 * everything() supplies a template far from the defaults for the round trip, while kValid is the
 * small file that the tests of errors damage and the test of backups saves. Failures to load
 * arrive as TemplateError.
 */
#include "ReportFixtures.h"

#include "platform/report/ReportError.h"
#include "platform/report/format/TemplateFile.h"

#include <QtTest>

using namespace report;
using namespace fixtures;

namespace {

/// A template that sets something other than the default in every part.
Template everything()
{
    // The writer drops what equals the default, so a property left at its default here would pass
    // the round trip even if it were never written or read. A property added to the template needs
    // another value in this function.
    Template tpl;
    tpl.name = QStringLiteral("Ordem de Serviço");
    tpl.page.paper = Paper::Continuous;
    tpl.page.orientation = Orientation::Landscape;
    tpl.page.endless = true;
    tpl.page.marginLeft = 7.5;
    tpl.page.labels.columns = 3;
    tpl.groups.push_back({QStringLiteral("Cidade"), QStringLiteral("OS.CIDADE"), true, true});
    // One pipeline takes its rows from a file with an added condition, the other from SQL and tied
    // to the first. The SQL stands in an attribute, where XML reads a raw line break as a space,
    // so the break has to be written escaped to survive.
    tpl.pipelines = {{QStringLiteral("OS"), QStringLiteral("RP 0021 - OS.txt"),
                      QStringLiteral("WHERE O.DATAABERTURA >= :DATAI"), QString()},
                     {QStringLiteral("Produtos"), QString(),
                      QStringLiteral("SELECT * FROM ITENSOS\nWHERE CODOS = :CODOS"),
                      QStringLiteral("OS")}};

    // Quotes, the ampersand and angle brackets have a meaning in XML and must come back as text.
    Element title = label(QStringLiteral("Ordem de \"Serviço\" & <peças>"), 1.25, 2, 80, 8);
    title.font = {QStringLiteral("DejaVu Serif"), 14, true, true, true};
    title.align = HAlign::Center;
    title.valign = VAlign::Middle;
    title.color = QColor(0x12, 0x34, 0x56);
    // Half transparent, so the alpha has to be stored besides the three colour channels.
    title.background = QColor(255, 255, 0, 128);
    // One side is off and the others on, so the sides must be stored one by one.
    title.borders = {true, false, true, true};
    title.borderColor = Qt::blue;
    title.lineWidth = 0.5;
    title.pen = PenStyle::Dash;
    title.fit = TextFit::Shrink;
    title.minFontSize = 6.5;
    title.anchor = Anchor::Stretch;

    Element total = calc(Aggregate::Average, QStringLiteral("OS.TOTAL"), AggregateScope::Group, 100,
                         2, 30, QStringLiteral("###,##0.00"));
    total.group = QStringLiteral("Cidade");
    total.pipeline = QStringLiteral("OS");
    total.visibleWhen = QStringLiteral("OS.TOTAL > 0");
    total.highlightWhen = QStringLiteral("OS.TOTAL > 1000");
    total.highlightColor = Qt::darkRed;
    total.running = true;
    total.anchor = Anchor::Bottom;

    // These elements start from the defaults of their kind, so each line that follows sets
    // something the writer has to put down.
    Element line = defaultElement(ElementKind::Line);
    line.geometry = QRectF(0, 9, 190, 1);
    line.direction = LineDirection::DiagonalUp;
    Element picture = defaultElement(ElementKind::Image);
    picture.geometry = QRectF(150, 0, 30, 20);
    picture.file = QStringLiteral("logo.png");
    picture.keepAspect = false;
    Element code = defaultElement(ElementKind::Barcode);
    code.geometry = QRectF(0, 12, 40, 15);
    code.barcode = BarcodeType::QrCode;
    code.expression = QStringLiteral("'OS' & OS.CODOS");
    code.showText = false;
    Element memo = defaultElement(ElementKind::Memo);
    memo.geometry = QRectF(0, 30, 190, 10);
    memo.expression = QStringLiteral("Obs.DESCRICAO");
    memo.wordWrap = false;
    Element page = systemValue(SystemValue::PageOfPages, 150, 0, 40, HAlign::Right);
    page.format = QStringLiteral("Pág. %1/%2");
    Element continued = systemValue(SystemValue::Continued, 100, 0, 40);
    continued.fit = TextFit::Ellipsis;

    Band header = groupBand(BandKind::GroupHeader, QStringLiteral("Cab"), QStringLiteral("Cidade"),
                            42.5, {title, total, line, picture, code, memo, page, continued});
    header.keepTogether = true;
    // Group headers keep with the next band and repeat by default, as
    // writesOnlyWhatDiffersFromTheDefaults shows, so false is the value that has to be written
    // here.
    header.keepWithNext = false;
    header.repeat = false;
    header.newPage = true;
    header.visibleWhen = QStringLiteral("NOT ISNULL(OS.CIDADE)");
    Band sub = band(BandKind::SubDetail, QStringLiteral("Itens"), 5,
                    {field(QStringLiteral("Produtos.DESCRICAO"), 0, 0, 100)},
                    QStringLiteral("Produtos"));
    sub.master = QStringLiteral("OS");
    sub.keepWithNext = true;
    // A tab and a line break within an attribute would both be read back as spaces unless they are
    // written escaped.
    Element notes = label(QStringLiteral("Primeira linha\nsegunda\tcom tabulação"), 0, 0, 80);
    Element chart = defaultElement(ElementKind::Chart);
    chart.geometry = QRectF(0, 0, 90, 50);
    chart.chart = ChartType::Pie;
    chart.category = QStringLiteral("OS.DATAABERTURA");
    chart.categoryFormat = QStringLiteral("mm/yyyy");
    chart.text = QStringLiteral("O.S. por mês");
    Element cross = defaultElement(ElementKind::CrossTab);
    cross.geometry = QRectF(95, 0, 95, 20);
    cross.aggregate = Aggregate::Count;
    cross.rows = QStringLiteral("Tecnicos.NOME");
    cross.rowFormat = QStringLiteral(">");
    cross.columns = QStringLiteral("OS.DATAABERTURA");
    cross.columnFormat = QStringLiteral("mm/yy");
    tpl.bands = {band(BandKind::Title, QStringLiteral("Titulo"), 12, {notes}), header, sub,
                 band(BandKind::Summary, QStringLiteral("Resumo"), 50, {chart, cross})};
    return tpl;
}

// Takes bytes, so encoding and line ends reach the disk as given. An empty path means that the
// file could not be opened; the file is closed by the time the path is returned.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    return path;
}

// The tests of errors count on these lines: the page on 3, the band on 4, Codigo on 5, Cliente on
// 6 and the end of the band on 7. The text begins right behind the opening bracket because an XML
// declaration must be the very first thing in a file.
const char *const kValid = R"(<?xml version="1.0" encoding="UTF-8"?>
<report format="1" name="Lista">
  <page paper="a4"/>
  <band kind="detail" name="Detalhe" pipeline="OS">
    <field name="Codigo" x="0" y="0" width="20" height="5" expression="OS.CODOS"/>
    <field name="Cliente" x="20" y="0" width="80" height="5" expression="OS.CLIENTE"/>
  </band>
</report>
)";

} // namespace

class TstTemplateFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripGivesTheSameTemplate()
    {
        const Template tpl = everything();
        // QCOMPARE relies on the equality of Template, so a property which that leaves out is not
        // checked here. The second argument only names the source for error messages.
        QCOMPARE(parseTemplate(writeTemplate(tpl), QStringLiteral("memória")), tpl);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Completo.rtm"));
        saveTemplate(tpl, path);
        QCOMPARE(loadTemplate(path), tpl);
    }

    void numbersReadBackExactly()
    {
        Template tpl;
        // Values with no short decimal form: 0.1 + 0.2 is 0.30000000000000004, and with fewer than
        // 17 significant digits it would read back as another number.
        Element thirds = label(QStringLiteral("Terços"), 0.1 + 0.2, 100.0 / 3, 190.0 / 7);
        thirds.font.size = 25.0 / 3;
        // With a fixed six decimals a height of 1e-7 would be written as zero.
        tpl.bands.push_back(band(BandKind::Detail, QStringLiteral("Detalhe"), 1e-7, {thirds}));
        QCOMPARE(parseTemplate(writeTemplate(tpl), QStringLiteral("memória")), tpl);
    }

    void writesOnlyWhatDiffersFromTheDefaults()
    {
        Template tpl;
        tpl.bands.push_back(band(BandKind::Detail, QStringLiteral("Detalhe"), 10,
                                 {label(QStringLiteral("Olá"), 1, 2, 30)}));
        // The helper gives elements a name; without one, the label expected below has no name
        // attribute.
        tpl.bands.back().elements.back().name.clear();
        const QString xml = QString::fromUtf8(writeTemplate(tpl));
        // The page element is written even when it has nothing to say.
        QVERIFY2(xml.contains(QStringLiteral("<page/>")), qPrintable(xml));
        // The height of 10 is not written, being the default of a band, while the label below does
        // state its height of 5.
        QVERIFY2(xml.contains(QStringLiteral("<band kind=\"detail\" name=\"Detalhe\">")),
                 qPrintable(xml));
        QVERIFY2(xml.contains(QStringLiteral(
                         "<label x=\"1\" y=\"2\" width=\"30\" height=\"5\" text=\"Olá\"/>")),
                 qPrintable(xml));
        QVERIFY(!xml.contains(QStringLiteral("font")));

        // A header keeps with the next and repeats by its kind's defaults.
        Template grouped;
        grouped.groups.push_back({QStringLiteral("G"), QStringLiteral("1"), false, false});
        grouped.bands.push_back(groupBand(BandKind::GroupHeader, QStringLiteral("Cab"),
                                          QStringLiteral("G"), 10, {}));
        const QByteArray written = writeTemplate(grouped);
        // Both settings are true here, yet neither is written, because the comparison is with the
        // defaults of this kind of band.
        QVERIFY2(!written.contains("keep-with-next") && !written.contains("repeat"),
                 written.constData());
        const Template read = parseTemplate(written, QStringLiteral("memória"));
        // The reader has to fill in the same defaults by kind, or leaving the attributes out would
        // change the template.
        QVERIFY(read.bands[0].keepWithNext && read.bands[0].repeat);
    }

    // Each row harms kValid in one place or brings a short text of its own, then gives the line to
    // be reported and a part of the reason. replace() changes every match, so the text searched
    // for must occur only where the harm is meant.
    void badFilesNameTheFileAndTheLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");
        const QByteArray valid(kValid);
        QByteArray malformed = valid;
        malformed.replace("height=\"5\" expression=\"OS.CLIENTE\"/>", "height=\"5\">");
        QTest::newRow("malformed") << malformed << 7 << "o XML está malformado";
        QTest::newRow("truncated") << valid.left(valid.indexOf("<field name=\"Cliente\"")) << 6
                                   << "o arquivo termina no meio (está incompleto)";
        QByteArray future = valid;
        // A newer format is refused outright instead of being read as far as it is understood.
        future.replace("format=\"1\"", "format=\"2\"");
        QTest::newRow("future version")
                << future << 2
                << "o modelo foi gravado no formato 2, mais novo que o 1 que este programa lê";
        QTest::newRow("no version")
                << QByteArray("<report>\n</report>\n") << 1 << "falta a versão do formato";
        QTest::newRow("not a template") << QByteArray("<?xml version=\"1.0\"?>\n<html/>\n") << 2
                                        << "não é um modelo de relatório (começa por <html>)";
        QByteArray unknown = valid;
        // An attribute the format does not know is an error and not skipped, so a misspelt name
        // cannot go unnoticed.
        unknown.replace("name=\"Cliente\"", "name=\"Cliente\" onclick=\"x\"");
        QTest::newRow("unknown attribute")
                << unknown << 6 << "atributo \"onclick\" desconhecido em <field>";
        QByteArray badNumber = valid;
        badNumber.replace("x=\"20\"", "x=\"20,5\"");
        QTest::newRow("decimal comma")
                << badNumber << 6 << "\"20,5\" não é um número (use ponto para decimais)";
        QByteArray badExpression = valid;
        // Expressions are parsed on loading, so the error can point into the file before a report
        // is run.
        badExpression.replace("OS.CLIENTE", "OS.CLIENTE +");
        QTest::newRow("bad expression")
                << badExpression << 6 << "erro na expressão \"OS.CLIENTE +\"";
        QByteArray badKind = valid;
        badKind.replace("kind=\"detail\"", "kind=\"detalhe\"");
        QTest::newRow("unknown band kind")
                << badKind << 4 << "\"detalhe\" não é um dos valores aceitos";
        QByteArray noGroup = valid;
        // The kind is valid, but the group it names is defined nowhere; the error goes to the line
        // of the band.
        noGroup.replace("kind=\"detail\"", "kind=\"group-header\" group=\"Cidade\"");
        QTest::newRow("group not defined")
                << noGroup << 4
                << "a banda \"Detalhe\" é do grupo \"Cidade\", que o modelo não define";
        QByteArray deepColour = valid;
        // QColor would accept nine digits as three for each channel, so the reader cannot leave
        // the decision to it.
        deepColour.replace("name=\"Cliente\"", "name=\"Cliente\" color=\"#805ffff00\"");
        QTest::newRow("colour of 12 bits a channel")
                << deepColour << 6 << "\"#805ffff00\" não é uma cor";
        QByteArray latin1 = valid;
        latin1.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
        QTest::newRow("not UTF-8")
                << latin1 << 1 << "o modelo deve estar em UTF-8, não em ISO-8859-1";
        // A file holding just a line break counts as empty.
        QTest::newRow("empty file") << QByteArray("\n") << 1 << "o arquivo está vazio";
        auto withPipelines = [&valid](const QByteArray &pipelines) {
            QByteArray content = valid;
            return content.replace("<page paper=\"a4\"/>", "<page paper=\"a4\"/>\n" + pipelines);
        };
        QTest::newRow("pipeline without its rows")
                << withPipelines("<pipeline name=\"OS\"/>") << 4
                << "o pipeline \"OS\" não diz de onde vêm as linhas (atributo file ou sql)";
        // Names differing only in case count as the same, and the error is reported at the second
        // of them.
        QTest::newRow("pipeline twice")
                << withPipelines("<pipeline name=\"OS\" sql=\"SELECT 1 FROM RDB$DATABASE\"/>\n"
                                 "<pipeline name=\"os\" file=\"OS.txt\"/>")
                << 5 << "o pipeline \"os\" aparece duas vezes";
    }

    void badFilesNameTheFileAndTheLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("Modelo ruim.rtm"), content);
        try {
            loadTemplate(path);
            // Reached only if loading succeeds, which is also what happens when a replacement
            // above finds nothing to change.
            QFAIL("no error");
        } catch (const TemplateError &error) {
            // A part of the reason is enough, since details may follow it, but the line must match
            // exactly.
            QVERIFY2(error.reason().contains(reason), qPrintable(error.message()));
            QCOMPARE(error.line(), line);
            // The message starts with path and line, so that the user can find the place in an
            // editor.
            QVERIFY2(error.message().startsWith(
                             QStringLiteral("Modelo de relatório \"%1\", linha %2: ")
                                     .arg(path)
                                     .arg(line)),
                     qPrintable(error.message()));
        }
    }

    void missingFileIsATemplateError()
    {
        QTemporaryDir dir;
        // The same type as for bad content, so code that loads a template can handle both in one
        // place.
        QVERIFY_THROWS_EXCEPTION(TemplateError, loadTemplate(dir.filePath("Nenhum.rtm")));
    }

    void savingKeepsThePreviousVersionAsBackup()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Lista.rtm"));
        // The path only names the source here; nothing exists there until the save below.
        Template first = parseTemplate(kValid, path);
        saveTemplate(first, path);
        // The first save has no earlier version to keep.
        QVERIFY(!QFile::exists(templateBackupPath(path)));

        Template second = first;
        second.name = QStringLiteral("Lista nova");
        saveTemplate(second, path);
        QCOMPARE(loadTemplate(path).name, QStringLiteral("Lista nova"));
        // The backup holds the version just replaced, still under its old name "Lista".
        QCOMPARE(loadTemplate(templateBackupPath(path)).name, QStringLiteral("Lista"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no temporary file left
    }

    // The first column is a keyword that the test turns into an edit of the template; the second
    // lists the lines that may differ afterwards, in full.
    void aSaveChangesOnlyTheLinesOfWhatChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("changedLines");
        // Matches no edit in the test: saving an untouched template must leave each line as it
        // was, odd spacing of numbers included.
        QTest::newRow("nada") << "nada" << QStringList();
        // The height changes where it stands, ahead of the name, and the attributes are not put in
        // another order.
        QTest::newRow("altura de uma banda")
                << "altura" << QStringList{R"(  <band kind="detail" height="8" name="Linha">)"};
        // Back at its default, bold disappears instead of being written as false, while x keeps
        // its trailing zero.
        QTest::newRow("de volta ao padrão")
                << "negrito"
                << QStringList{R"(    <label text="Total" name="Rotulo" x="1.50" font-size="9"/>)"};
        // Two raw strings that the compiler joins into one line. The label had no align, so it
        // goes behind the attributes already there.
        QTest::newRow("atributo novo vai ao fim")
                << "alinhamento"
                << QStringList{R"(    <label text="Total" name="Rotulo" x="1.50" font-size="9")"
                               R"( bold="true" align="right"/>)"};
        // The line has no name to be matched by, and still only its own text may change.
        QTest::newRow("elemento sem nome")
                << "linha" << QStringList{R"(    <line y="3" width="60"/>)"};
    }

    void aSaveChangesOnlyTheLinesOfWhatChanged()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, changedLines);
        // A file as a person writes it: attributes in an order of their own,
        // defaults written out, numbers with trailing zeros, an unnamed element.
        const QByteArray written = R"(<?xml version="1.0" encoding="UTF-8"?>
<report format="1" name="Lista">
  <page margin-top="10" paper="a4"/>
  <band kind="page-header" height="12.0" name="Topo">
    <label text="Total" name="Rotulo" x="1.50" font-size="9" bold="true"/>
    <line y="2" width="60"/>
  </band>
  <band kind="detail" height="6" name="Linha">
    <field expression="OS.CLIENTE" name="Cliente" width="80" height="5" align="left"/>
  </band>
</report>
)";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Lista.rtm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written);
        // Closed first, so that the content is on disk before loadTemplate reads it. The same
        // object is opened again after the save to read what then stands at the path.
        file.close();
        Template tpl = loadTemplate(path);
        Element &total = tpl.bands[0].elements[0];
        if (change == QLatin1String("altura"))
            tpl.bands[1].height = 8;
        else if (change == QLatin1String("negrito"))
            total.font.bold = false;
        else if (change == QLatin1String("alinhamento"))
            total.align = HAlign::Right;
        else if (change == QLatin1String("linha"))
            tpl.bands[0].elements[1].geometry.moveTop(3);
        saveTemplate(tpl, path);

        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList after = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QStringList before = QString::fromUtf8(written).split(QLatin1Char('\n'));
        // The lines are compared by position, which only works while none has been added or
        // removed.
        QCOMPARE(after.size(), before.size());
        QStringList changed;
        for (int i = 0; i < after.size(); ++i) {
            if (after[i] != before[i])
                changed << after[i];
        }
        QCOMPARE(changed, changedLines);
        // Guards the other side: sparing the old lines must not lose the change itself.
        QCOMPARE(loadTemplate(path), tpl);
    }

    void saveToAnUnwritablePlaceFailsAndKeepsTheFile()
    {
        QTemporaryDir dir;
        // The folder does not exist and saving does not create it, so the save must end in an
        // error.
        const QString path = dir.filePath(QStringLiteral("sem pasta/Lista.rtm"));
        QVERIFY_THROWS_EXCEPTION(ReportError, saveTemplate(parseTemplate(kValid, path), path));
    }
};

// Runs with a QCoreApplication only, so reading and writing templates has to work without a
// graphical application.
QTEST_GUILESS_MAIN(TstTemplateFile)
#include "tst_templatefile.moc"
