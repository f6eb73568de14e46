/*
 * Drives the model list panel by key presses inside a small host form, on a demo database with two
 * extra catalogue rows and a folder of template files. The tests that change the list send a key
 * to the grid, then compare three things that must agree: the names in the grid, the files in the
 * model folder and the paths the host noted for the designer. A key that opens a dialog returns
 * only once the dialog is closed, so its driver or scripted answer has to be set up before the key
 * is sent.
 */
#include "ReportsFixture.h"

#include "support/FileSteps.h"
#include "support/ModalDriver.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetSteps.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/FormBase.h"
#include "reports/ModelCatalog.h"
#include "reports/ModelListPanel.h"
#include "reports/UBuilder.h"
#include "reports/UModeloNovoRel.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The two rows differ in TIPO: a panel made for FRelTeste must list 101 and leave 102 out. The
// generator is set to the highest number used here, so the next number drawn with a step of 1 is
// 103 and cannot collide with either row.
const char *const Seed = R"(
INSERT INTO RELATORIOS (CODRELATORIO, NOME, TIPO) VALUES (101, 'Ordem de Serviço', 'FRelTeste');
INSERT INTO RELATORIOS (CODRELATORIO, NOME, TIPO) VALUES (102, 'Outro tipo', 'FRelOS');
SET GENERATOR GEN_RELATORIOS TO 102;
)";

/// A report form as the later ones will be: it holds the shared host, shows
/// its models and opens "the designer" (here: notes the model) after a new one.
class FRelTeste : public ui::FormBase
{
public:
    // The panel is a child of the form, so deleting the form deletes the panel too;
    // panelClosesTheCatalogue relies on this.
    FRelTeste(TDmAssistencia &dm, TDmAuxiliar &aux)
        : panel(new reports::ModelListPanel(dm, aux, QStringLiteral("FRelTeste"), this))
    {
        setObjectName(QStringLiteral("FRelTeste"));
        setWindowTitle(QStringLiteral("Imprimir O.S."));
        setRemembersPosition(false);
        auto layout = new QVBoxLayout(this);
        layout->addWidget(panel);
        resize(420, 300);
        // The file is asked for when the callback runs, not when it is set, so it notes the right
        // path only if the panel has already moved to the new model by then.
        panel->setModelAdded([this] { designed << panel->currentModelFile(); });
    }

    reports::ModelListPanel *panel;
    // Full paths in the order the models were added. Renaming, deleting or cancelling must not add
    // to it.
    QStringList designed;
};

/// A click on the choice's circle, where a person clicks.
void clickChoice(QRadioButton *choice)
{
    // A radio button takes clicks only on its circle and text. The middle of one stretched wider
    // than its text could miss both, so the point is counted from the left edge.
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
}

// Members are destroyed in reverse order, so the form goes first, while the scripted dialogs, the
// new-model dialog and the fixture's data modules are still there. Keep the form last.
struct PanelCase : ReportsFixture
{
    ScriptedDialogs dialogs;
    TFModeloNovoRel newModel; // as start-up keeps it
    std::unique_ptr<FRelTeste> form;

    PanelCase()
        : ReportsFixture(TestDatabase::Content::Demo, QString::fromUtf8(Seed))
    {
        // A model's file is its NOME plus ".rtm", so this copy gives row 101 its file. It is in
        // place before the form is built on the catalogue.
        QFile::copy(baseTemplate(QStringLiteral("RELPADRAO.rtm")),
                    file(QStringLiteral("Ordem de Serviço.rtm")));
        form = std::make_unique<FRelTeste>(dm, aux);
        showActive(form.get());
        // The panel's keys are action shortcuts, which Qt matches against the active window and
        // the focus, hence the active form first and then the focus on the grid.
        form->panel->grid()->setFocus();
    }

    ui::DbGrid *grid() const { return form->panel->grid(); }
    QStringList names() const { return gridColumn(grid(), 0); }
    // Reads the dataset's row rather than the grid, so it tells which model the panel has made
    // current.
    QString current() const { return (*aux.QRelatorios)[QStringLiteral("NOME")].asString(); }
};

} // namespace

// QTest runs the private slots one by one. Each builds a PanelCase of its own, so none depends on
// what an earlier one added or deleted.
class TestModelListPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listAndMenu();
    void newModelByKeys();
    void newModelDialogKeepsABadName();
    void copyRenameDeleteByKeys();
    void importThroughTheOpenDialog();
    void panelClosesTheCatalogue();
};

void TestModelListPanel::listAndMenu()
{
    PanelCase c;
    QCOMPARE(c.names(), QStringList{QStringLiteral("Ordem de Serviço")});
    QCOMPARE(c.grid()->columns().size(), 1);
    QCOMPARE(c.grid()->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Relatório"));
    QVERIFY(!c.grid()->isEditable());
    // Caption and key are joined, "Novo" and F2 giving "Novo F2", so a single comparison fixes the
    // captions, the keys and their order.
    QStringList items;
    for (QAction *action : c.form->panel->menu()->actions())
        items << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    QCOMPARE(items, (QStringList{QStringLiteral("Novo F2"), QStringLiteral("Copiar Ctrl+C"),
                                 QStringLiteral("Excluir Ctrl+Del"),
                                 QStringLiteral("Importar Ins"), QStringLiteral("Renomear F4")}));
    QVERIFY(!saveScreenshot(c.form.get(), QStringLiteral("reports_modellist")).isEmpty());
}

void TestModelListPanel::newModelByKeys()
{
    PanelCase c;
    QString caption;
    bool orientationOff = false;
    // The lambda runs while the dialog is open, inside the key press below. A failed check in it
    // only leaves the lambda, so what matters afterwards is carried out in variables and compared
    // once the key press has returned.
    ModalDriver driver(closing([&](QWidget *modal) {
        auto dialog = qobject_cast<TFModeloNovoRel *>(modal);
        QVERIFY(dialog);
        caption = dialog->windowTitle();
        QVERIFY(dialog->RbA4->isChecked());
        QVERIFY(dialog->RbRetrato->isChecked());
        QCOMPARE(QApplication::focusWidget(), dialog->EdNome);
        // The order of the clicks matters: with RbRazo chosen the orientation box is disabled, and
        // disabled buttons ignore clicks. RbContinuo has to replace it before RbPaisagem can be
        // chosen.
        clickChoice(dialog->RbRazo);
        orientationOff = !dialog->GbOrientacao->isEnabled();
        clickChoice(dialog->RbContinuo);
        clickChoice(dialog->RbPaisagem);
        // keyClicks types ASCII only.
        QTest::keyClicks(dialog->EdNome, QStringLiteral("Balc"));
        dialog->EdNome->insert(QStringLiteral("ão largo"));
        QVERIFY(!saveScreenshot(dialog, QStringLiteral("reports_novo_relatorio")).isEmpty());
        QTest::keyClick(dialog->EdNome, Qt::Key_F6);
    }));
    QTest::keyClick(c.grid(), Qt::Key_F2);
    QVERIFY(driver.ran());
    QCOMPARE(caption, QStringLiteral("Novo Relatório"));
    QVERIFY(orientationOff);
    // The new model is expected first although it was added last, so the list goes by name and not
    // by number.
    QCOMPARE(c.names(), (QStringList{QStringLiteral("Balcão largo"),
                                     QStringLiteral("Ordem de Serviço")}));
    QCOMPARE(c.current(), QStringLiteral("Balcão largo"));
    // The bytes show which base template the choices led to: RbContinuo with RbPaisagem must give
    // the continuous landscape one.
    QCOMPARE(fileBytes(c.file(QStringLiteral("Balcão largo.rtm"))),
             fileBytes(ReportsFixture::baseTemplate(
                     QStringLiteral("RELPADRAO CONTINUO PAISAGEM D6.rtm"))));
    QCOMPARE(c.form->designed, QStringList{c.file(QStringLiteral("Balcão largo.rtm"))});

    // The name is cleared for the next one; Esc leaves without a model or a designer.
    QString nameShown = QStringLiteral("?");
    ModalDriver cancel(closing([&](QWidget *modal) {
        auto dialog = qobject_cast<TFModeloNovoRel *>(modal);
        QVERIFY(dialog);
        nameShown = dialog->EdNome->text();
        QTest::keyClick(dialog->EdNome, Qt::Key_Escape);
    }));
    // The form is made active again after the first dialog, so that the second F2 reaches its
    // shortcut.
    showActive(c.form.get());
    QTest::keyClick(c.grid(), Qt::Key_F2);
    QVERIFY(cancel.ran());
    QCOMPARE(nameShown, QString());
    QCOMPARE(c.names().size(), 2);
    QCOMPARE(c.form->designed.size(), 1);
}

// A name with a slash could lead out of the model folder. Return must show the message, leave the
// dialog open and keep the typed text for correction; only Esc then closes it, with no model
// added.
void TestModelListPanel::newModelDialogKeepsABadName()
{
    PanelCase c;
    bool stayedOpen = false;
    ModalDriver driver(closing([&](QWidget *modal) {
        auto dialog = qobject_cast<TFModeloNovoRel *>(modal);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->EdNome, QStringLiteral("../fora"));
        QTest::keyClick(dialog->EdNome, Qt::Key_Return);
        stayedOpen = dialog->isVisible();
        QCOMPARE(dialog->EdNome->text(), QStringLiteral("../fora"));
        QTest::keyClick(dialog->EdNome, Qt::Key_Escape);
    }));
    QTest::keyClick(c.grid(), Qt::Key_F2);
    QVERIFY(driver.ran());
    QVERIFY(stayedOpen);
    QCOMPARE(c.dialogs.texts(ScriptedDialogs::Kind::Message),
             QStringList{QStringLiteral("O nome do relatório não pode ter \"/\" nem \"\\\".")});
    QCOMPARE(c.names().size(), 1);
    QVERIFY(c.form->designed.isEmpty());
}

// The keys act on the current row and each step builds on the one before: the copy becomes
// current, so F4 renames the copy and Ctrl+Del deletes it, while the first model stays.
void TestModelListPanel::copyRenameDeleteByKeys()
{
    PanelCase c;
    c.dialogs.answerInput(QStringLiteral("Cópia"));
    QTest::keyClick(c.grid(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(c.names(),
             (QStringList{QStringLiteral("Cópia"), QStringLiteral("Ordem de Serviço")}));
    QCOMPARE(c.form->designed, QStringList{c.file(QStringLiteral("Cópia.rtm"))});

    c.dialogs.answerInput(QStringLiteral("Cópia final"));
    QTest::keyClick(c.grid(), Qt::Key_F4);
    QCOMPARE(c.names(),
             (QStringList{QStringLiteral("Cópia final"), QStringLiteral("Ordem de Serviço")}));
    QVERIFY(QFile::exists(c.file(QStringLiteral("Cópia final.rtm"))));
    QCOMPARE(c.form->designed.size(), 1);

    // Deleting asks two questions, so two answers are queued. The check that none is left over
    // proves that both were asked.
    c.dialogs.answerYes();
    c.dialogs.answerYes();
    QTest::keyClick(c.grid(), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(c.names(), QStringList{QStringLiteral("Ordem de Serviço")});
    QVERIFY(!QFile::exists(c.file(QStringLiteral("Cópia final.rtm"))));
    QCOMPARE(c.form->designed.size(), 1);
    QCOMPARE(c.dialogs.unanswered(), 0);
    // The demo shop's models of the analysis reports stay as they were.
    QCOMPARE(c.rows(),
             (QStringList{QStringLiteral("FRelOS/Ordem de Serviço"),
                          QStringLiteral("FRelOS/Outro tipo"),
                          QStringLiteral("FRelOSPorMoCodicao/OS POR CONDICAO E MAO DE OBRA"),
                          QStringLiteral("FRelOsPorDefeito/OS POR DEFEITO"),
                          QStringLiteral("FRelOsPorMO/OS POR MAO DE OBRA"),
                          QStringLiteral("FRelOsPorMO/OS POR MAO DE OBRA - RESUMO"),
                          QStringLiteral("FRelTeste/Ordem de Serviço")}));
}

void TestModelListPanel::importThroughTheOpenDialog()
{
    PanelCase c;
    QTemporaryDir elsewhere;
    const QString chosen = elsewhere.filePath(QStringLiteral("Balcão antigo.rtm"));
    QVERIFY(QFile::copy(ReportsFixture::baseTemplate(QStringLiteral("RELPADRAO A4 D6.rtm")),
                        chosen));
    QStringList filters;
    QString folder;
    ModalDriver driver(closing([&](QWidget *modal) {
        auto dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        filters = dialog->nameFilters();
        folder = dialog->directory().absolutePath();
        // Typed as a person would, the whole path in the file name box.
        auto fileName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(fileName);
        fileName->setText(chosen);
        QTest::keyClick(fileName, Qt::Key_Return);
    }));
    QTest::keyClick(c.grid(), Qt::Key_Insert);
    QVERIFY(driver.ran());
    QCOMPARE(filters, QStringList{QStringLiteral("Relatórios (*.rtm)")});
    QCOMPARE(folder, c.folder());
    QCOMPARE(c.names(),
             (QStringList{QStringLiteral("Balcão antigo"), QStringLiteral("Ordem de Serviço")}));
    // The source is still read here, so the import must copy the file and not move it.
    QCOMPARE(fileBytes(c.file(QStringLiteral("Balcão antigo.rtm"))), fileBytes(chosen));
    QCOMPARE(c.form->designed, QStringList{c.file(QStringLiteral("Balcão antigo.rtm"))});
}

// The catalogue query belongs to the data module and outlives the form, so the panel has to close
// it when it goes, and the shared builder must go with it. The two checks before the reset make
// sure that there was something to close.
void TestModelListPanel::panelClosesTheCatalogue()
{
    PanelCase c;
    QVERIFY(c.aux.QRelatorios->isOpen());
    QVERIFY(TFBuilder::FBuilder());
    c.form.reset();
    QVERIFY(!c.aux.QRelatorios->isOpen());
    QCOMPARE(TFBuilder::FBuilder(), nullptr);
}

// The test class is declared in a .cpp file, so the output of moc has to be included below it.
QTEST_MAIN(TestModelListPanel)
#include "tst_modellistpanel.moc"
