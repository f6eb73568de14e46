/*
 * Drives the window that prints one service order, from filling its queries to the finished PDF,
 * against a demo shop set up by the fixture. Each case builds the window over the fixture's data
 * modules, prepares the report either directly or by pressing a key, and then reads the datasets,
 * the extracted PDF text or the dialogs that appeared. Preparing comes before printing, because
 * the report draws on the datasets that the preparation opens. Modal windows block the key press
 * that opens them, so their driver has to exist before the key is sent.
 */
#include "DocumentsFixture.h"

#include "support/ModalDriver.h"
#include "support/Screenshot.h"
#include "support/WidgetSteps.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/report/designer/ReportDesigner.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "platform/report/preview/ReportPreview.h"
#include "platform/ui/DbGrid.h"
#include "reports/ModelListPanel.h"
#include "reports/OrderPrint.h"
#include "reports/URelOS.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

/// Order 6 billed a second time on a movement of its own, paid in cash: two
/// receivables, each with its own totals.
const char *const SecondReceivable = R"(
INSERT INTO MOVIMENTOSPRODUTOS (CODMOVIMENTO, CODIGOCONTABIL, CODFUNCIONARIO, CODFILIAL, DATA,
                                TIPO, HORA)
VALUES (9, '1.1.01', 1, 1, CURRENT_DATE - 14, 'S', '09:00');
INSERT INTO SERVICOS (CODSERVICO, CODMOVIMENTO, CODOS, TOTAL) VALUES (9, 9, 6, 50);
INSERT INTO CLIENTEMOVIMENTO (CODMOVIMENTO, CODCLIENTE) VALUES (9, 2);
INSERT INTO DADOSMOVIMENTO (CODMOVIMENTO, VALORMOVIMENTO, DESCONTO, ACRESCIMO, TOTALFINAL,
                            TIPODESCONTO, TIPOACRESCIMO, DINHEIRO, TROCO)
VALUES (9, 55, 5, 0, 50, '$', '$', 50, 0);
INSERT INTO CONTASPAGARRECEBER (CODCONTA, CODMOVIMENTO, CODPLANOPGTO, TIPO) VALUES (9, 9, 1, 'S');
INSERT INTO DINHEIRO (CODDINHEIRO, CODCONTA, VALOR, DATA) VALUES (9, 9, 50, CURRENT_DATE - 14);
)";

// One window for one order, over its own fixture. The window is a member of the derived struct, so
// it is destroyed before the data modules in the base that it was built on.
struct RelOSCase : DocumentsFixture
{
    std::unique_ptr<TFRelOS> form;

    // The base runs first: the seed is handed to the fixture before the window is constructed, so
    // the window starts on the finished data.
    explicit RelOSCase(int codOs, const QString &seed = {})
        : DocumentsFixture(seed)
        , form(std::make_unique<TFRelOS>(dm, aux, codOs))
    {}

    TFBuilder &builder() const { return form->builder(); }

    // Prepares through the window, then renders from that same builder. The datasets stay prepared
    // afterwards, so a test can go on to inspect them through builder().
    QString printed(const QString &name)
    {
        form->PreparaRelatorio();
        return pdfOf(builder(), name);
    }

    // Dates are worked out from today, as the seed's CURRENT_DATE is, and written the way the
    // report prints them: on 20 January, date(15) gives day 04, month 02.
    static QString date(int daysFromToday)
    {
        return QDate::currentDate().addDays(daysFromToday).toString(QStringLiteral("dd/MM/yyyy"));
    }
};

} // namespace

// Holds no state of its own: each slot builds the fixture it needs on its stack, with its own
// order number and seed.
class TestRelOS : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsTheFifteenPipelinesInOrder();
    void printsTheWholeOrder();
    void orderWithoutMovementPrintsEmptyPayments();
    void totalFollowsEachReceivable();
    void keysPreviewPrintDesignAndExport();
    void enterAndDoubleClickPreview();
    void everyCaptionKeyClicks();
    void missingQueryFileStopsThePreparation();
    void emptyModelListSaysSo();
};

// Checks the wiring that the templates depend on: pipeline names, query text, master links and the
// names of template and document.
void TestRelOS::fillsTheFifteenPipelinesInOrder()
{
    RelOSCase c(6);
    QCOMPARE(c.form->windowTitle(), QStringLiteral("Imprimir O.S."));
    QCOMPARE(c.form->objectName(), QStringLiteral("FRelOS"));
    c.form->PreparaRelatorio();
    TFBuilder &b = c.builder();
    // String lists compare position by position, so a pipeline that is added, renamed or moved
    // fails here. PipeText closes the list, after the sixteen others.
    QCOMPARE(b.pipelines().names(),
             (QStringList{"OS", "Produtos", "Mao_de_Obra", "Tecnicos", "Despesas", "DadosCliente",
                          "NomenclaturaS", "DadosClienteEnd", "Obs", "FormaPgto", "Parcelas",
                          "Total", "CONTATOS", "DADOSMOV", "INFORMACOES", "EMPRESA",
                          "PipeText"}));
    // The SQL is held as lines. The order number stays a parameter, :CODOS, and the single record
    // below shows that it was bound to one order.
    QCOMPARE(b.QMaster->sql(), (QStringList{QStringLiteral("SELECT * FROM SPPESQOS O"),
                                            QStringLiteral("WHERE O.CODOS=:CODOS")}));
    QCOMPARE(b.QMaster->recordCount(), 1);
    QCOMPARE((*b.QMaster)[QStringLiteral("CLIENTE")].asString(),
             QStringLiteral("Carlos Eduardo Pereira"));
    QCOMPARE(b.Q1->sql().first(), QStringLiteral("SELECT I.CODITENSOS, I.CODOS, I.CODPRODUTO, "
                                                 "P.DESCRICAO, P.REFERENCIA, P.CODBARRAS,"));
    // Q11 hangs on Ds9 and Q12 on the master. That link is what makes the totals move with each
    // receivable, as totalFollowsEachReceivable proves by walking Q9.
    QCOMPARE(b.Q11->masterSource(), b.Ds9);
    QCOMPARE(b.Q12->masterSource(), b.DsMaster);
    // No model is picked in this test, so the template path also checks the model the window
    // starts with.
    QCOMPARE(b.Report->templateFileName(), c.file(QStringLiteral("Ordem de Serviço.rtm")));
    QCOMPARE(b.Report->documentName(), QStringLiteral("Velmaro - Imprimir O.S."));
    QCOMPARE(b.Report->reportTemplate().name, QStringLiteral("Ordem de Serviço"));

    report::PipelineSet set = b.pipelines();
    // The same nesting as the report sees it: the total belongs to a form of payment, and the
    // NomenclaturaS pipeline belongs to the order.
    QCOMPARE(set.find(QStringLiteral("Total"))->masterName(), QStringLiteral("FormaPgto"));
    QCOMPARE(set.find(QStringLiteral("NomenclaturaS"))->masterName(), QStringLiteral("OS"));
}

// The amounts below fit together: parts 189,00 and labour 120,00 make 309,00, the discount of 9,00
// leaves 300,00, and that is split into three installments of 100,00. The first and third fall due
// 15 and 75 days from today, 60 days apart as in 30/60/90.
void TestRelOS::printsTheWholeOrder()
{
    RelOSCase c(6);
    const QString pdf = c.printed(QStringLiteral("ordem"));
    // The report runs a second time for the picture, so the page count is checked on both outputs,
    // the PNG and the PDF.
    const QStringList pages = report::exportPngPages(
            c.builder().Report->run(),
            QStringLiteral(DORVANE_SCREENSHOT_DIR "/Ordem de Servico.png"));
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pdfprobe::pageCount(pdf), 1);
    const QString text = RelOSCase::text(pdf);
    const QStringList expected{
            // the shop
            "Dorvane Assistência", "Rua Barão de Jaguara, 1120 - Centro",
            "CNPJ 11.222.333/0001-81", "Nº 000006",
            // the customer, documents, address and contacts
            "Carlos Eduardo Pereira", "CPF: 036.251.987-03", "RG: 275678903",
            "Rua Sampainho, 87", "13025-300", "Solicitante: Carlos Eduardo",
            // the equipment under the shop's terms
            "Equipamento: Notebook", "Marca: Vexora", "Modelo: VX Book 14",
            "Nº Série: VXB14-55102", "Defeito: Muito lento",
            // each line with its totals
            "Memória DDR4 8GB UN 1 189,00 189,00", "Total de peças 189,00",
            "Formatação e instalação 120,00", "Total de mão de obra 120,00",
            "Total da O.S.: 309,00",
            // technicians, solution, payment and installments
            "Juliana Ferreira Lopes", "memória defeituosa substituída; sistema reinstalado.",
            "Forma de pagamento: 30/60/90 dias", "Desconto: 9,00",
            "Total a pagar: 300,00", "01 " + RelOSCase::date(15) + " 1 100,00 Em aberto",
            "03 " + RelOSCase::date(75) + " 3 100,00 Em aberto", "Assinatura do cliente"};
    // The whole extracted text goes into the failure message, because a missing part is often
    // there with different spacing or on another row.
    for (const QString &part : expected)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n--- in ---\n") + text));
    // Parts and labour alone make up the total of 309,00, so there are no expenses, and the
    // heading DESPESAS must not be printed over an empty list.
    QVERIFY(!text.contains(QStringLiteral("SOLUCAO")));
    QVERIFY(!text.contains(QStringLiteral("DESPESAS")));
}

// Order 1 has parts and a total but was never billed, so everything about payment has to vanish
// while the rest still prints.
void TestRelOS::orderWithoutMovementPrintsEmptyPayments()
{
    RelOSCase c(1);
    const QString pdf = c.printed(QStringLiteral("aberta"));
    TFBuilder &b = c.builder();
    // Being open matters as much as being empty: a query that was skipped would also have no
    // records, but here each one must have run and found nothing.
    for (data::Dataset *payment : {b.Q9, b.Q10, b.Q13})
        QVERIFY2(payment->isOpen() && payment->isEmpty(), qPrintable(payment->objectName()));
    const QString text = RelOSCase::text(pdf);
    for (const QString part : {"Ana Paula de Souza", "Celular: (19) 99812-3344 (Ana Paula)",
                               "E-mail: ana.souza@exemplo.com.br",
                               "Cartucho de tinta preto 664", "Total de peças 80,00",
                               "Total da O.S.: 170,00", "trocado o cartucho preto"})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n--- in ---\n") + text));
    // "Total" follows the receivables: under none it prints nothing.
    for (const QString absent : {"PAGAMENTO", "PARCELAS", "Forma de pagamento", "Total a pagar"})
        QVERIFY2(!text.contains(absent), qPrintable(absent));
}

// Guards against a total that stays on the first receivable. The seeded one is worth 55 less a
// discount of 5, so 50, against 300 for the order's own.
void TestRelOS::totalFollowsEachReceivable()
{
    RelOSCase c(6, QString::fromUtf8(SecondReceivable));
    const QString text = RelOSCase::text(c.printed(QStringLiteral("duas")));
    TFBuilder &b = c.builder();
    QCOMPARE(b.Q9->recordCount(), 2);
    QStringList totals;
    // Only Q9 is moved; Q11 has to follow through its master link by itself. If it did not, both
    // entries would read 300.
    for (b.Q9->first(); !b.Q9->eof(); b.Q9->next())
        totals << (*b.Q9)[QStringLiteral("FORMAPGTO")].asString() + QLatin1Char('=')
                          + QString::number((*b.Q11)[QStringLiteral("TOTALGERAL")].asDouble());
    QCOMPARE(totals, (QStringList{QStringLiteral("30/60/90 dias=300"),
                                  QStringLiteral("À vista=50")}));

    const qsizetype first = text.indexOf(QStringLiteral("Forma de pagamento: 30/60/90 dias"));
    const qsizetype firstTotal = text.indexOf(QStringLiteral("Total a pagar: 300,00"));
    const qsizetype second = text.indexOf(QStringLiteral("Forma de pagamento: À vista"));
    const qsizetype secondTotal = text.indexOf(QStringLiteral("Total a pagar: 50,00"));
    // indexOf gives -1 for a missing text. Only the first position is tested against zero, since
    // the rising chain then rules out -1 for the other three.
    QVERIFY2(first >= 0 && first < firstTotal && firstTotal < second && second < secondTotal,
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Dinheiro: 50,00")));
}

// Takes one window through F6 to F9 and Escape, with the focus on the model grid throughout, as a
// user would.
void TestRelOS::keysPreviewPrintDesignAndExport()
{
    RelOSCase c(6);
    // Key events and the focus check below need the window to be shown and active.
    showActive(c.form.get());
    ui::DbGrid *grid = c.form->models()->grid();
    QVERIFY(grid->hasFocus());
    QCOMPARE(gridColumn(grid, 0), QStringList{QStringLiteral("Ordem de Serviço")});
    QCOMPARE(c.form->BtnVideo->text(), QStringLiteral("Gerar Relatório em Vídeo  F6"));
    QCOMPARE(c.form->BtnImpressora->text(),
             QStringLiteral("Gerar Relatório direto para impressora  F7"));
    QCOMPARE(c.form->BtnConfigurar->text(), QStringLiteral("Configurar Relatório  F8"));
    QCOMPARE(c.form->BtnPdf->text(), QStringLiteral("Gerar Relatório em PDF  F9"));
    QStringList menu;
    for (QAction *action : c.form->models()->menu()->actions())
        menu << action->text();
    QCOMPARE(menu, (QStringList{"Novo", "Copiar", "Excluir", "Importar", "Renomear"}));
    saveScreenshot(c.form.get(), QStringLiteral("TFRelOS"));

    QString previewName;
    // Set up before F6, because the key press does not return until the preview is closed. A
    // failing QVERIFY inside the handler leaves only the handler, so the facts are copied out and
    // checked again after the key.
    ModalDriver preview(closing([&](QWidget *modal) {
        auto window = qobject_cast<report::ReportPreview *>(modal);
        QVERIFY(window);
        previewName = window->document().documentName();
        QVERIFY(window->isMaximized());
        window->close();
    }));
    QTest::keyClick(grid, Qt::Key_F6);
    QVERIFY(preview.ran());
    QCOMPARE(previewName, QStringLiteral("Velmaro - Imprimir O.S."));

    const QString printed = c.work.filePath(QStringLiteral("impressora.pdf"));
    // Must be set before F7: it sends the direct print to a file, whose text can then be read
    // back.
    c.builder().Report->setPrintToFile(printed);
    QTest::keyClick(grid, Qt::Key_F7);
    QVERIFY(RelOSCase::text(printed).contains(QStringLiteral("Carlos Eduardo Pereira")));

    QString designed;
    // The template name is read while the designer is open, which shows that F8 loaded the
    // selected model's file.
    ModalDriver designer(closing([&](QWidget *modal) {
        QVERIFY(qobject_cast<report::ReportDesigner *>(modal));
        designed = c.builder().Report->templateFileName();
        modal->close();
    }));
    QTest::keyClick(grid, Qt::Key_F8);
    QVERIFY(designer.ran());
    QCOMPARE(designed, c.file(QStringLiteral("Ordem de Serviço.rtm")));

    const QString exported = c.work.filePath(QStringLiteral("exportada.pdf"));
    QString proposed;
    ModalDriver save(closing([&](QWidget *modal) {
        // fileNameEdit is the object name inside Qt's own file dialog; a native dialog would have
        // no such child. Return in that field accepts the typed path.
        auto fileName = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(qobject_cast<QFileDialog *>(modal) && fileName);
        proposed = fileName->text();
        fileName->setText(exported);
        QTest::keyClick(fileName, Qt::Key_Return);
    }));
    QTest::keyClick(grid, Qt::Key_F9);
    QVERIFY(save.ran());
    // The proposal joins model name, order number and today's date. The date has hyphens, since
    // slashes would read as folders: on 5 March it ends in 05-03 and the year.
    QCOMPARE(proposed, QStringLiteral("Ordem de Serviço 6 %1.pdf")
                               .arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))));
    QVERIFY(RelOSCase::text(exported).contains(QStringLiteral("Juliana Ferreira Lopes")));
    // Nothing along the way may have raised a message, neither a question nor an error.
    QCOMPARE(c.dialogs.shown().size(), 0);

    QTest::keyClick(grid, Qt::Key_Escape);
    // Polls for the window to go, as closing may take another turn of the event loop.
    QTRY_VERIFY(!c.form->isVisible());
}

void TestRelOS::enterAndDoubleClickPreview()
{
    RelOSCase c(2);
    showActive(c.form.get());
    ui::DbGrid *grid = c.form->models()->grid();
    int previews = 0;
    // Counts only real previews but closes whatever opens, so an unexpected window fails the count
    // instead of blocking the test.
    const auto closePreview = [&](QWidget *modal) {
        if (qobject_cast<report::ReportPreview *>(modal))
            ++previews;
        modal->close();
    };
    {
        // The block ends this driver's life before the next one starts, so each gesture is
        // answered by a driver of its own.
        ModalDriver driver(closePreview);
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(driver.ran());
    }
    {
        ModalDriver driver(closePreview);
        // visualRect is in viewport coordinates, so the double click goes to the viewport and not
        // to the grid around it.
        const QRect cell = grid->visualRect(grid->model()->index(0, 0));
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(driver.ran());
    }
    QCOMPARE(previews, 2);
}

void TestRelOS::everyCaptionKeyClicks()
{
    DocumentsFixture f;
    const QString printed = f.work.filePath(QStringLiteral("impressora.pdf"));
    // The helper is given a way to make windows and answers with the keys that did not click.
    // Joined into one string, they are named in the failure message. Each window prints to a file,
    // so its print key reaches no printer.
    QCOMPARE(captionKeysNotClicking([&] {
                 auto form = new TFRelOS(f.dm, f.aux, 6);
                 form->builder().Report->setPrintToFile(printed);
                 return form;
             }).join(u'|'),
             QString());
}

void TestRelOS::missingQueryFileStopsThePreparation()
{
    RelOSCase c(6);
    // The file is removed after the window was built, so the failure comes from preparing the
    // report on F6 and not from opening the window.
    QVERIFY(QFile::remove(c.file(QStringLiteral("Tecnicos Os Sql.txt"))));
    showActive(c.form.get());
    // Expects no window at all. Should one open, the handler closes it so that F6 can return, and
    // ran() then reports it.
    ModalDriver nothing([](QWidget *modal) { modal->close(); }, 300);
    QTest::keyClick(c.form->models()->grid(), Qt::Key_F6);
    QVERIFY(!nothing.ran());
    QCOMPARE(c.dialogs.texts(ScriptedDialogs::Kind::Error).size(), 1);
    QVERIFY2(c.dialogs.lastText().contains(c.file(QStringLiteral("Tecnicos Os Sql.txt"))),
             qPrintable(c.dialogs.lastText()));
    // A null override cursor means that a wait cursor, if one was set, was taken back on the
    // failing path too.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestRelOS::emptyModelListSaysSo()
{
    // The models are deleted before the window is built, so its list is empty from the start and
    // F6 has nothing to preview.
    DocumentsFixture f(QStringLiteral("DELETE FROM RELATORIOS;"));
    TFRelOS form(f.dm, f.aux, 6);
    showActive(&form);
    ModalDriver nothing([](QWidget *modal) { modal->close(); }, 300);
    QTest::keyClick(&form, Qt::Key_F6);
    QVERIFY(!nothing.ran());
    QCOMPARE(f.dialogs.lastText(), QStringLiteral("Nenhum modelo de relatório foi escolhido."));
}

QTEST_MAIN(TestRelOS)
#include "tst_relos.moc"
