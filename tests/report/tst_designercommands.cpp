/*
 * Drives the report designer's editing commands and checks what they do to a template. The
 * document tests write a template into a temporary directory, open a DesignerDocument on that file
 * with a set of pipelines, and push commands built directly or by the edits functions. push()
 * tells whether the change was taken; after it the tests read tpl(), the undo stack, the modified
 * flag and the texts collected by the ScriptedDialogs object made beforehand. Arranging boxes,
 * checking a template, the clipboard format and the naming of elements are tested without a
 * document.
 */
#include "SampleReport.h"
#include "support/ScriptedDialogs.h"

#include "platform/report/designer/Alignment.h"
#include "platform/report/designer/BandCommands.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerEdits.h"
#include "platform/report/designer/ElementClipboard.h"
#include "platform/report/designer/ElementCommands.h"
#include "platform/report/designer/ReportCommands.h"
#include "platform/report/designer/TemplateCheck.h"
#include "platform/report/format/TemplateFile.h"

#include <QMimeData>
#include <QtTest>

using namespace report;
using namespace fixtures;

// Lets Arrangement be a column type in arrangements_data() and be read back by QFETCH. The macro
// has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(report::Arrangement)

namespace {

using Builder = std::function<QUndoCommand *(DesignerDocument &)>;

/// The commands of the designer, each as a verb would make it on the sample.
const std::vector<std::pair<const char *, Builder>> &verbs()
{
    // Built on the first call and then shared, so an index handed out by the _data slot still
    // means the same verb in the test. A builder runs only when it is called with a document, so
    // it reads the template as it is at that moment. The band and element indexes below depend on
    // the layout of sample::orderPrint(); reordering that sample changes what these verbs touch.
    static const std::vector<std::pair<const char *, Builder>> list = {
            {"inserir banda de resumo",
             [](DesignerDocument &d) { return edits::addBand(d, BandKind::Summary); }},
            {"inserir cabeçalho de grupo",
             [](DesignerDocument &d) { return edits::addBand(d, BandKind::GroupHeader); }},
            {"excluir banda", [](DesignerDocument &d) { return edits::removeBand(d, 0); }},
            {"inserir elementos",
             [](DesignerDocument &d) {
                 return new AddElements(d, 2, {label("Novo", 1, 1, 20), field("OS.CODOS", 30, 1, 20)});
             }},
            {"excluir de duas bandas",
             [](DesignerDocument &d) {
                 // The references are out of order and take elements 3 and 0 from the same band.
                 // Removing one shifts the indexes behind it, so undo must put both back at their
                 // old places or the exact comparison fails.
                 return new RemoveElements(d, {{1, 3}, {0, 2}, {1, 0}});
             }},
            {"alterar elementos",
             [](DesignerDocument &d) {
                 // A copy is edited and handed over whole: the command replaces the element at {1,
                 // 1}, second band and second element, with this one. The document's own template
                 // stays untouched until the push.
                 Element e = d.tpl().bands[1].elements[1];
                 e.font.bold = true;
                 e.geometry = QRectF(31, 1, 90, 6);
                 return new ChangeElements(d, QStringLiteral("Alterar"), {{1, 1}}, {e});
             }},
            {"mover para outra banda",
             [](DesignerDocument &d) {
                 return moveElementsCommand(d, {{1, 0}, {1, 1}}, {1, 3},
                                            {QRectF(0, 1, 28, 5), QRectF(10, 1, 50, 5)});
             }},
            {"alterar banda",
             [](DesignerDocument &d) {
                 Band b = d.tpl().bands[1];
                 b.height = 40;
                 b.keepTogether = true;
                 return new ChangeBands(d, QStringLiteral("Alterar"), {1}, {b});
             }},
            {"alterar página",
             [](DesignerDocument &d) {
                 // Starts from the current page, so the paper, the left margin and the title are
                 // what the command sets anew, and the other page values carry over.
                 ReportSettings s{QStringLiteral("Outro"), d.tpl().page};
                 s.page.paper = Paper::Continuous;
                 s.page.marginLeft = 12;
                 return new ChangeReportSettings(d, s);
             }},
            {"recuperar modelo",
             [](DesignerDocument &d) {
                 // Dropping the last band makes the replacement differ from the current template,
                 // which the test of the verbs demands.
                 Template other = d.tpl();
                 other.bands.pop_back();
                 return new ReplaceTemplate(d, QStringLiteral("Recuperar"), other);
             }},
    };
    return list;
}

/// A template file with the sample order print, and a document on it.
struct Fixture
{
    Fixture()
        : pipelines(sample::orderData(2))
    {
        // The order matters: the document is opened from the path, so the file must be written
        // before it is constructed. The pipelines are already there, filled by the initializer
        // list.
        path = dir.filePath(QStringLiteral("OS.rtm"));
        saveTemplate(sample::orderPrint(), path);
        document = std::make_unique<DesignerDocument>(path, pipelines);
    }

    // Removes the directory and the template in it when the fixture goes away.
    QTemporaryDir dir;
    QString path;
    PipelineSet pipelines;
    // Declared last and therefore destroyed first, while the pipelines and the directory still
    // exist. Keep it below them.
    std::unique_ptr<DesignerDocument> document;
};

} // namespace

// Qt Test runs the private slots as tests. A slot with the suffix _data fills the table for the
// slot of the same name, which then runs once for each row. The tests build their own documents
// and share no state, so they can run singly.
class TstDesignerCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyVerbIsUndoneAndRedoneExactly_data()
    {
        // The row holds just the index of the verb, a plain int that needs no metatype; the verb's
        // text becomes the row title shown on failure.
        QTest::addColumn<int>("verb");
        for (int i = 0; i < int(verbs().size()); ++i)
            QTest::newRow(verbs()[size_t(i)].first) << i;
    }

    void everyVerbIsUndoneAndRedoneExactly()
    {
        QFETCH(int, verb);
        ScriptedDialogs dialogs;
        Fixture f;
        // Both snapshots are copies, since undo and redo change the document's template in place
        // of what was there. They are compared as whole templates, so a value that undo forgets to
        // restore shows up even if the verb is not about it.
        const Template before = f.document->tpl();
        QVERIFY(f.document->push(verbs()[size_t(verb)].second(*f.document)));
        const Template after = f.document->tpl();
        // Without this check a command that changes nothing would pass the undo and redo
        // comparisons below.
        QVERIFY(!(after == before));
        QVERIFY(f.document->isModified());
        f.document->undoStack()->undo();
        QCOMPARE(f.document->tpl(), before);
        // Undoing the one step returns to the state that was loaded, so the document must count as
        // unmodified again, not merely look equal.
        QVERIFY(!f.document->isModified());
        f.document->undoStack()->redo();
        QCOMPARE(f.document->tpl(), after);
        // A refused change shows a dialog, as onlyNewFaultsAreRefused() checks; here none may
        // appear.
        QVERIFY(dialogs.shown().isEmpty());
    }

    void newBandsTakeTheirPlaceAPipelineAndAGroup()
    {
        ScriptedDialogs dialogs;
        PipelineSet set = sample::orderData(1);
        auto &extra = set.add(std::make_unique<MemoryPipeline>("Tecnicos",
                                                               QStringList{"CODOS", "NOME"}));
        // Puts a further pipeline under OS, so more than one is free for a new sub-detail and the
        // choice between them is put to the test.
        extra.setMaster("OS");
        QTemporaryDir dir;
        Template tpl;
        tpl.bands = {band(BandKind::Detail, "Ordem", 10, {}, "OS"),
                     band(BandKind::SubDetail, "Pecas", 5, {}, "Produtos"),
                     band(BandKind::PageFooter, "Rodape", 5, {})};
        const QString path = dir.filePath(QStringLiteral("t.rtm"));
        saveTemplate(tpl, path);
        DesignerDocument document(path, set);
        auto add = [&document](BandKind kind) {
            // QVERIFY returns from the lambda, not from the test. A refused band is recorded as a
            // failure, but the lines after the call still run.
            QVERIFY(document.push(edits::addBand(document, kind)));
        };
        auto kinds = [&document] {
            std::vector<BandKind> list;
            for (const Band &b : document.tpl().bands)
                list.push_back(b.kind);
            return list;
        };

        add(BandKind::SubDetail);
        // The reference points into the band list and is used up before the next add(), since
        // inserting a band can invalidate it.
        const Band &linked = document.tpl().bands[2];
        // The first pipeline under the order that no band prints yet.
        QCOMPARE(linked.pipeline, QStringLiteral("Mao_de_Obra"));
        QCOMPARE(linked.name, QStringLiteral("SubDetalhe1"));
        add(BandKind::SubDetailFooter);
        // The footer lands right behind the sub-detail just added, at index 3, and takes over its
        // pipeline.
        QCOMPARE(document.tpl().bands[3].pipeline, QStringLiteral("Mao_de_Obra"));
        add(BandKind::PageHeader);
        add(BandKind::Summary);
        add(BandKind::Summary);
        // Bands go to the place of their kind, not to the end: the page header moves to the front,
        // and both summaries stand before the page footer, which was there first.
        QCOMPARE(kinds(), std::vector<BandKind>({BandKind::PageHeader, BandKind::Detail,
                                                 BandKind::SubDetail, BandKind::SubDetail,
                                                 BandKind::SubDetailFooter, BandKind::Summary,
                                                 BandKind::Summary, BandKind::PageFooter}));
        // Index 6 is the second summary: the page header is 0, the detail 1, the sub-details 2 and
        // 3, their footer 4 and the first summary 5. Its name takes the next free number.
        QCOMPARE(document.tpl().bands[6].name, QStringLiteral("Resumo2"));

        add(BandKind::GroupHeader);
        add(BandKind::GroupHeader);
        add(BandKind::GroupFooter); // closes the innermost group
        add(BandKind::GroupFooter);
        add(BandKind::GroupFooter); // every group has one: a new group
        // Five bands make three groups: one for each header, and one for the last footer, which
        // finds no group left without a footer.
        QCOMPARE(document.tpl().groups.size(), size_t(3));
        QStringList footers;
        for (const Band &b : document.tpl().bands) {
            if (b.kind == BandKind::GroupFooter)
                footers << b.group;
        }
        // Read in band order. Grupo2 was opened last, so it is the inner group and its footer
        // comes first, then that of Grupo1; the group made by the third footer follows.
        QCOMPARE(footers, QStringList({"Grupo2", "Grupo1", "Grupo3"}));
        QVERIFY(dialogs.shown().isEmpty());
    }

    void renamingAGroupCarriesItsBandsAndSums()
    {
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        Template tpl;
        // Bands and group sums refer to a group by its name, so the same text stands in the
        // definition, in two bands and in two elements. A rename that misses one of them would
        // leave a reference to a group that no longer exists.
        tpl.groups.push_back({QStringLiteral("Cliente"), QStringLiteral("OS.CLIENTE"), false,
                              false});
        Element sum = calc(Aggregate::Sum, "OS.TOTAL", AggregateScope::Group, 100, 0, 30);
        sum.group = QStringLiteral("Cliente");
        tpl.bands = {groupBand(BandKind::GroupHeader, "Cab", "Cliente", 6, {sum}),
                     band(BandKind::Detail, "Ordem", 5, {field("OS.CODOS", 0, 0, 20)}, "OS"),
                     groupBand(BandKind::GroupFooter, "Rod", "Cliente", 6, {sum})};
        const QString path = dir.filePath(QStringLiteral("t.rtm"));
        saveTemplate(tpl, path);
        PipelineSet set = sample::orderData(1);
        DesignerDocument document(path, set);
        // The changed group is a complete copy, so the new name and the new flag travel in one
        // edit.
        Group renamed = tpl.groups.front();
        renamed.name = QStringLiteral("PorCliente");
        renamed.keepTogether = true;
        QVERIFY(document.push(edits::changeGroup(document, 0, renamed)));
        QCOMPARE(document.tpl().groups.front(), renamed);
        QCOMPARE(document.tpl().bands[0].group, QStringLiteral("PorCliente"));
        QCOMPARE(document.tpl().bands[2].group, QStringLiteral("PorCliente"));
        QCOMPARE(document.tpl().bands[0].elements[0].group, QStringLiteral("PorCliente"));
        QCOMPARE(document.tpl().bands[2].elements[0].group, QStringLiteral("PorCliente"));
        document.undoStack()->undo();
        // A single undo must bring back the definition, both bands and both sums, so the rename
        // has to be one step. The comparison is with the template built in memory, so saving and
        // loading must also have kept it exactly.
        QCOMPARE(document.tpl(), tpl);
        QVERIFY(dialogs.shown().isEmpty());
    }

    void nudgesMergeAndANudgeBackLeavesNoStep()
    {
        ScriptedDialogs dialogs;
        Fixture f;
        DesignerDocument &d = *f.document;
        // Reads the element anew on each call, so the offsets add up: two calls with 1 move it by
        // 2. NudgeElements, the last argument, is what sets these changes apart from the plain
        // ChangeElements used in other tests.
        auto nudge = [&d](double dx) {
            Element e = d.tpl().bands[1].elements[1];
            e.geometry.translate(dx, 0);
            return d.push(new ChangeElements(d, QStringLiteral("Mover"), {{1, 1}}, {e},
                                             NudgeElements));
        };
        const QRectF start = d.tpl().bands[1].elements[1].geometry;
        QVERIFY(nudge(1));
        QVERIFY(nudge(1));
        // Two pushes, one step: the second was merged into the first, and its geometry is the sum
        // of both.
        QCOMPARE(d.undoStack()->count(), 1);
        QCOMPARE(d.tpl().bands[1].elements[1].geometry, start.translated(2, 0));
        QVERIFY(nudge(-1));
        QVERIFY(nudge(-1));
        // The four offsets 1, 1, -1 and -1 add up to nothing, so the merged step removes itself
        // from the stack and the document counts as unmodified.
        QCOMPARE(d.undoStack()->count(), 0);
        QVERIFY(!d.isModified());
        // A nudge after a save starts a new step, so undo comes back to the saved file.
        QVERIFY(nudge(1));
        d.save();
        QVERIFY(nudge(1));
        QCOMPARE(d.undoStack()->count(), 2);
    }

    void faultsTheEngineRefuses_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("sem falha") << 0 << QString();
        // The number selects the case in the switch of the test; the message is compared in full,
        // so a change of wording in the checker has to be repeated here.
        QTest::newRow("grupo inexistente")
                << 1 << QStringLiteral("a banda \"G\" é do grupo \"Nenhum\", que o modelo não define");
        QTest::newRow("pipeline inexistente")
                << 2
                << QStringLiteral("Erro na expressão \"Vendas.TOTAL\": O modelo usa o pipeline "
                                  "\"Vendas\" (elemento \"Ordem_1\" da banda \"Ordem\"), que este "
                                  "relatório não oferece.");
        // The expression has 10 characters, and the position counts from 1, so 11 is the place
        // just behind the last one, where an operand is still expected.
        QTest::newRow("sintaxe")
                << 3
                << QStringLiteral("atributo \"expression\" de <field>: erro na expressão \"OS.CODOS "
                                  "+\": a expressão termina antes da hora (posição 11)");
        QTest::newRow("altura negativa") << 4 << QStringLiteral("a banda \"Ordem\" tem altura negativa");
    }

    void faultsTheEngineRefuses()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        Template tpl;
        tpl.bands = {band(BandKind::Detail, "Ordem", 5, {field("OS.CODOS", 0, 0, 20)}, "OS")};
        switch (fault) {
        case 1:
            // The template defines no groups, so the name given to this footer cannot be found.
            tpl.bands.push_back(groupBand(BandKind::GroupFooter, "G", "Nenhum", 5, {}));
            break;
        case 2:
            tpl.bands[0].elements[0].expression = QStringLiteral("Vendas.TOTAL");
            break;
        case 3:
            tpl.bands[0].elements[0].expression = QStringLiteral("OS.CODOS +");
            break;
        case 4:
            tpl.bands[0].height = -1;
            break;
        // Row 0 ends here with the valid template, for which the expected message is empty.
        default:
            break;
        }
        PipelineSet set = sample::orderData(1);
        // The pipelines are part of the check: the same template can be sound for one report and
        // faulty for another, as row 2 shows.
        QCOMPARE(TemplateCheck(set).fault(tpl), message);
    }

    void onlyNewFaultsAreRefused()
    {
        ScriptedDialogs dialogs;
        Fixture f;
        DesignerDocument &d = *f.document;
        // The order band carries the sub-detail bands: without it they would print nothing.
        QVERIFY(!d.push(edits::removeBand(d, 1)));
        QCOMPARE(dialogs.lastText(),
                 QStringLiteral("Esta alteração não pode ser feita: o sub-detalhe \"Descricao\" fica "
                                "sob o pipeline \"OS\", que nenhuma banda de detalhe imprime."));
        // The document keeps the text of the refusal as well as showing it.
        QCOMPARE(d.lastRefusal(), dialogs.lastText());
        QVERIFY(!d.push(new AddElements(d, 1, {field("OS.NADA", 30, 0, 20)})));
        // Both refusals must leave no trace: the template still equals the sample and the undo
        // stack holds no step.
        QCOMPARE(d.tpl(), sample::orderPrint());
        QCOMPARE(d.undoStack()->count(), 0);

        // A template made for a report that offers a pipeline this one does not
        // still takes changes that leave that fault as it was.
        QTemporaryDir dir;
        Template foreign;
        // The detail band prints OS, which is offered, but its field reads Vendas, which is not.
        // The document therefore starts out with a fault.
        foreign.bands = {band(BandKind::Detail, "Ordem", 5, {field("Vendas.TOTAL", 0, 0, 20)},
                              "OS")};
        const QString path = dir.filePath(QStringLiteral("t.rtm"));
        saveTemplate(foreign, path);
        DesignerDocument document(path, f.pipelines);
        Band taller = foreign.bands[0];
        taller.height = 8;
        // The dialogs still hold the refusals from the first half; without clearing them the check
        // for an empty list below would fail.
        dialogs.clear();
        QVERIFY(document.push(new ChangeBands(document, QStringLiteral("Altura"), {0}, {taller})));
        // Takes out the very element that carries the fault, which must be allowed too.
        QVERIFY(document.push(new RemoveElements(document, {{0, 0}})));
        QVERIFY(dialogs.shown().isEmpty());
        QVERIFY(!document.push(new AddElements(document, 0, {field("OS.NADA", 30, 0, 20)})));
        // The height and the removal made two steps; the refused field added none.
        QCOMPARE(document.undoStack()->count(), 2);
    }

    void arrangements_data()
    {
        QTest::addColumn<Arrangement>("arrangement");
        QTest::addColumn<std::vector<QRectF>>("expected");
        // The right edges are 30, 50 and 130, the bottom edges 7, 13 and 15. Together the boxes
        // span 10 to 130 across and 2 to 15 down, and the rows below follow from these limits.
        const QRectF a(10, 2, 20, 5), b(40, 10, 10, 3), c(100, 6, 30, 9);
        QTest::newRow("esquerda") << Arrangement::AlignLeft
                                  << std::vector<QRectF>{a, b.translated(-30, 0), c.translated(-90, 0)};
        QTest::newRow("direita") << Arrangement::AlignRight
                                 << std::vector<QRectF>{a.translated(100, 0), b.translated(80, 0), c};
        QTest::newRow("topo") << Arrangement::AlignTop
                              << std::vector<QRectF>{a, b.translated(0, -8), c.translated(0, -4)};
        QTest::newRow("base") << Arrangement::AlignBottom
                              << std::vector<QRectF>{a.translated(0, 8), b.translated(0, 2), c};
        // The middle of the span is (10 + 130) / 2 = 70. The centres lie at 20, 45 and 115, so the
        // boxes move by 50, 25 and -45.
        QTest::newRow("centros verticais")
                << Arrangement::CenterHorizontally
                << std::vector<QRectF>{a.translated(50, 0), b.translated(25, 0), c.translated(-45, 0)};
        // Down the page the middle is (2 + 15) / 2 = 8.5, and the centres 4.5, 11.5 and 10.5 move
        // by 4, -3 and -2.
        QTest::newRow("centros horizontais")
                << Arrangement::CenterVertically
                << std::vector<QRectF>{a.translated(0, 4), b.translated(0, -3), c.translated(0, -2)};
        // Between a (10..30) and c (100..130) 10 mm of b leave two gaps of 30 mm.
        QTest::newRow("distribuir") << Arrangement::DistributeHorizontally
                                    << std::vector<QRectF>{a, b.translated(20, 0), c};
        // Here the order by top edge is a, c, b, not the order of the list, so c is the one that
        // moves. Between the bottom of a at 7 and the top of b at 10 there are 3 mm for its 9 mm,
        // which gives two gaps of (3 - 9) / 2 = -3 and a top of 7 - 3 = 4. Negative gaps are
        // allowed: the boxes overlap evenly.
        QTest::newRow("distribuir na vertical")
                << Arrangement::DistributeVertically
                << std::vector<QRectF>{a, b, QRectF(100, 4, 30, 9)};
        // The boxes take the width of c, the largest, and keep their top left corners.
        QTest::newRow("mesma largura")
                << Arrangement::SameWidth
                << std::vector<QRectF>{QRectF(10, 2, 30, 5), QRectF(40, 10, 30, 3), c};
        QTest::newRow("mesma altura")
                << Arrangement::SameHeight
                << std::vector<QRectF>{QRectF(10, 2, 20, 9), QRectF(40, 10, 10, 9), c};
    }

    void arrangements()
    {
        QFETCH(Arrangement, arrangement);
        QFETCH(std::vector<QRectF>, expected);
        const std::vector<QRectF> boxes = {QRectF(10, 2, 20, 5), QRectF(40, 10, 10, 3),
                                           QRectF(100, 6, 30, 9)};
        const std::vector<QRectF> arranged = arrange(boxes, arrangement);
        QCOMPARE(arranged.size(), expected.size());
        // Results are matched by index, so arrange() has to return the boxes in the order it got
        // them, even when it sorts them to distribute. The index is printed to tell which box is
        // off.
        for (size_t i = 0; i < arranged.size(); ++i)
            QVERIFY2(arranged[i] == expected[i], qPrintable(QString::number(i)));
    }

    void distributingTwoBoxesLeavesThem()
    {
        const std::vector<QRectF> two = {QRectF(0, 0, 5, 5), QRectF(50, 0, 5, 5)};
        // Both boxes are outermost, so there is none between them to move.
        QCOMPARE(arrange(two, Arrangement::DistributeHorizontally), two);
    }

    void clipboardCarriesElementsThroughTheFileFormat()
    {
        const std::vector<Element> elements = sample::orderPrint().bands[1].elements;
        // The caller owns the returned object, hence the unique_ptr.
        std::unique_ptr<QMimeData> data(clipboard::mimeData(elements));
        QCOMPARE(clipboard::elements(data.get()), elements);
        QVERIFY(data->text().contains(QStringLiteral("OS.CLIENTE")));
        QMimeData foreign;
        // Carries the designer's own MIME type, but content that cannot be read as elements. The
        // result is an empty list, not an exception.
        foreign.setData(clipboard::mimeType(), "<report format=\"1\"><oops/></report>");
        QVERIFY(clipboard::elements(&foreign).empty());
        QMimeData text;
        text.setText(QStringLiteral("Cliente"));
        QVERIFY(clipboard::elements(&text).empty());
    }

    void pastedAndDroppedElementsGetNamesOfTheirOwn()
    {
        const Template tpl = sample::orderPrint();
        Element unnamed = label("A", 0, 0, 10);
        Element taken = label("B", 0, 0, 10);
        // Borrows a name the template already uses, so it has to be replaced like a missing one.
        taken.name = tpl.bands[1].elements[0].name;
        Element free = label("C", 0, 0, 10);
        free.name = QStringLiteral("Livre");
        const std::vector<Element> named = edits::withUniqueNames(tpl, {unnamed, taken, free,
                                                                        unnamed});
        // Names handed out earlier in the same batch count as taken: the two unnamed copies become
        // Texto1 and Texto3, with Texto2 going to the clash between them. A free name is kept.
        QCOMPARE(named[0].name, QStringLiteral("Texto1"));
        QCOMPARE(named[1].name, QStringLiteral("Texto2"));
        QCOMPARE(named[2].name, QStringLiteral("Livre"));
        QCOMPARE(named[3].name, QStringLiteral("Texto3"));
    }

    void fieldsDroppedFromTheListFollowTheirType_data()
    {
        // The enums are stored as int so that the table needs no metatypes for them.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("align");
        QTest::addColumn<double>("width");
        QTest::newRow("dinheiro") << int(fb::ColumnType::Double) << 0 << int(ElementKind::Field)
                                  << QStringLiteral("###,##0.00") << int(HAlign::Right) << 25.0;
        QTest::newRow("data") << int(fb::ColumnType::Date) << 0 << int(ElementKind::Field)
                              << QStringLiteral("dd/mm/yyyy") << int(HAlign::Left) << 20.0;
        QTest::newRow("código") << int(fb::ColumnType::Integer) << 0 << int(ElementKind::Field)
                                << QString() << int(HAlign::Right) << 18.0;
        QTest::newRow("texto curto") << int(fb::ColumnType::String) << 2 << int(ElementKind::Field)
                                     << QString() << int(HAlign::Left) << 15.0;
        // For 30 characters 54 mm is 1.8 each. At that rate the two characters of the row above
        // would get 3.6, yet 15 is expected, so short texts do not shrink in proportion.
        QTest::newRow("texto de 30") << int(fb::ColumnType::String) << 30
                                     << int(ElementKind::Field) << QString() << int(HAlign::Left)
                                     << 54.0;
        QTest::newRow("texto longo") << int(fb::ColumnType::TextBlob) << 0 << int(ElementKind::Memo)
                                     << QString() << int(HAlign::Left) << 80.0;
        QTest::newRow("imagem") << int(fb::ColumnType::BinaryBlob) << 0 << int(ElementKind::Image)
                                << QString() << int(HAlign::Left) << 30.0;
    }

    void fieldsDroppedFromTheListFollowTheirType()
    {
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(int, kind);
        QFETCH(QString, format);
        QFETCH(int, align);
        QFETCH(double, width);
        const PipelineField field{QStringLiteral("VALOR"), fb::ColumnType(type), size};
        const Element e = edits::fieldElement(QStringLiteral("Produtos"), field, QPointF(3, 4));
        QCOMPARE(int(e.kind), kind);
        QCOMPARE(e.expression, QStringLiteral("Produtos.VALOR"));
        QCOMPARE(e.format, format);
        QCOMPARE(int(e.align), align);
        // The drop point becomes the top left corner. The height is left unchecked.
        QCOMPARE(e.geometry.topLeft(), QPointF(3, 4));
        QCOMPARE(e.geometry.width(), width);
    }
};

// The include after this line brings in the moc output, needed because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_MAIN(TstDesignerCommands)
#include "tst_designercommands.moc"
