/*
 * Tests the catalogue of report models, where a model is a database row plus an .rtm file of the
 * same name and the two have to stay in step. CatalogCase seeds rows and files that deliberately
 * disagree and answers the dialogs from a script. The main test is a table: operations_data lists
 * each call with its answers and expected end state, and operations() replays it and compares
 * rows, files, messages and selection. Many rows make the database or the disk refuse halfway and
 * expect both sides to be back where they began. The remaining tests cover the dialog texts,
 * importing a file again after a delete, and a name that points out of the folder.
 */
#include "ReportsFixture.h"

#include "support/FileSteps.h"
#include "support/ScriptedDialogs.h"

#include "platform/data/Dataset.h"
#include "reports/ModelCatalog.h"

#include <QTest>

#include <algorithm>

using reports::ModelCatalog;
using reports::ModelPaper;
using reports::NewModel;

namespace {

// The user ana has no full access, which the refused delete needs. Model 2 has a row but no file,
// and model 3 belongs to another type. The generator is set to 3, so the next key drawn is 4 and
// does not collide with the rows inserted here.
const char *const Seed = R"(
INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, NOME) VALUES (201, 'Ana Souza');
INSERT INTO USUARIOS (CODUSUARIO, CODFUNCIONARIO, LOGIN, CODEMPRESA, ACESSOTOTAL)
    VALUES (11, 201, 'ana', 1, 'N');
INSERT INTO RELATORIOS (CODRELATORIO, NOME, TIPO) VALUES (1, 'Ordem de Serviço', 'FRelOS');
INSERT INTO RELATORIOS (CODRELATORIO, NOME, TIPO) VALUES (2, 'Só no cadastro', 'FRelOS');
INSERT INTO RELATORIOS (CODRELATORIO, NOME, TIPO) VALUES (3, 'Por defeito', 'FRelOsPorDefeito');
SET GENERATOR GEN_RELATORIOS TO 3;
)";

// The database refuses a model of this name, after any file was written.
const char *const Refusing =
        "ALTER TABLE RELATORIOS ADD CONSTRAINT CK_RECUSADO CHECK (NOME <> 'Recusado');";
// A row elsewhere holds on to model 1, so it cannot be deleted.
const char *const Holding = "CREATE TABLE USO (CODRELATORIO INTEGER REFERENCES RELATORIOS);"
                            "COMMIT; INSERT INTO USO VALUES (1);";

// The base templates that new models are copied from. Paper and orientation pick among the first
// five, and kPlain serves when the chosen one is missing.
const QString kA4 = QStringLiteral("RELPADRAO A4 D6.rtm");
const QString kA4Wide = QStringLiteral("RELPADRAO A4 PAISAGEM D6.rtm");
const QString kCont = QStringLiteral("RELPADRAO CONTINUO D6.rtm");
const QString kContWide = QStringLiteral("RELPADRAO CONTINUO PAISAGEM D6.rtm");
const QString kLedger = QStringLiteral("RELPADRAO CONTINUO RAZAO D6.rtm");
const QString kPlain = QStringLiteral("RELPADRAO.rtm");

// The starting rows, as type and name. The table below writes its expectations as changes to this
// list.
const QStringList kRows{QStringLiteral("FRelOS/Ordem de Serviço"),
                        QStringLiteral("FRelOS/Só no cadastro"),
                        QStringLiteral("FRelOsPorDefeito/Por defeito")};
// The starting files. "Só no cadastro" is missing here and "Só no disco" is missing from kRows, so
// each side has one model the other lacks. The base templates lie in the same folder, and files()
// has to leave them out for this list to match.
const QStringList kFiles{QStringLiteral("Ordem de Serviço.rtm"), QStringLiteral("Por defeito.rtm"),
                         QStringLiteral("Só no disco.rtm")};

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList plus(QStringList list, const QStringList &more)
{
    list << more;
    return sorted(list);
}

QStringList minus(QStringList list, const QString &gone)
{
    list.removeAll(gone);
    return list;
}

QStringList replaced(QStringList list, const QString &from, const QString &to)
{
    // The old entry must be in the list, because indexOf gives -1 otherwise and replace() needs a
    // valid index.
    list.replace(list.indexOf(from), to);
    return sorted(list);
}

/// "A4|Paisagem|Nome" as the new-model dialog would give it back.
std::optional<NewModel> newModel(const QString &answer)
{
    // An empty answer stands for a cancelled dialog.
    if (answer.isEmpty())
        return std::nullopt;
    // The answer needs both bars, since three parts are read without a check.
    const QStringList parts = answer.split(QLatin1Char('|'));
    NewModel model;
    // Only Razao and Continuo are recognised, and any other word gives A4. The orientation works
    // the same way: anything but Paisagem is portrait.
    model.paper = parts[0] == QLatin1String("Razao")      ? ModelPaper::Razao
                  : parts[0] == QLatin1String("Continuo") ? ModelPaper::Continuo
                                                          : ModelPaper::A4;
    model.orientation = parts[1] == QLatin1String("Paisagem") ? report::Orientation::Landscape
                                                              : report::Orientation::Portrait;
    // Taken without trimming, so a name of blanks reaches the catalogue as it is and can be
    // refused there.
    model.name = parts[2];
    return model;
}

/// The catalogue on the fixture's folder, its dialogs answered from the row.
struct CatalogCase : ReportsFixture
{
    QTemporaryDir elsewhere;
    ScriptedDialogs dialogs;
    // Both callbacks of models read this when they are called, not when they are made. A test can
    // therefore set it after construction and change it between two operations.
    QString answer;
    // The callbacks hold this and reach for answer and elsewhere, so models is declared after them
    // and destroyed before them.
    ModelCatalog models{aux, folder(), [this] { return newModel(answer); },
                        [this]() -> std::optional<QString> {
                            if (answer.isEmpty())
                                return std::nullopt;
                            // "fora:Externo.rtm" becomes Externo.rtm in the outside folder. Any
                            // other word before the colon, such as "pasta", means the report
                            // folder.
                            const QString place = answer.section(QLatin1Char(':'), 0, 0);
                            // Takes everything after the first colon, so a later colon would stay
                            // in the name.
                            const QString name = answer.section(QLatin1Char(':'), 1);
                            return (place == QLatin1String("fora") ? elsewhere.path() : folder())
                                   + QLatin1Char('/') + name;
                        }};

    // The extra SQL runs after the seed, so it can refer to the seeded rows, as Holding does with
    // model 1.
    explicit CatalogCase(const QString &sql)
        : ReportsFixture(TestDatabase::Content::SchemaOnly, QString::fromUtf8(Seed) + sql)
    {
        // The model starts as a copy of the continuous-paper base, while the other two files copy
        // the A4 one. Comparing bytes later shows which file a result was copied from.
        QFile::copy(baseTemplate(kCont), file(QStringLiteral("Ordem de Serviço.rtm")));
        QFile::copy(baseTemplate(kA4), file(QStringLiteral("Só no disco.rtm")));
        QFile::copy(baseTemplate(kA4), file(QStringLiteral("Por defeito.rtm")));
        const QString away = elsewhere.path() + QLatin1Char('/');
        QFile::copy(baseTemplate(kLedger), away + QStringLiteral("Externo.rtm"));
        // Has the same name as a file in the report folder, so importing it from outside must
        // collide.
        QFile::copy(baseTemplate(kPlain), away + QStringLiteral("Só no disco.rtm"));
        QFile::copy(baseTemplate(kPlain), away + QStringLiteral("Recusado.rtm"));
        // Lixo has the right extension but no template inside, and Texto has the wrong extension.
        // The two refusals can be told apart by their messages.
        writeFile(away + QStringLiteral("Lixo.rtm"), "isto não é um modelo");
        writeFile(away + QStringLiteral("Texto.txt"), "SELECT 1 FROM RDB$DATABASE");
    }

    QString currentName() const { return (*aux.QRelatorios)[QStringLiteral("NOME")].asString(); }

    /// What was shown besides questions and input boxes.
    QStringList messages() const
    {
        // Refusals collected by the fixture come first, then the boxes. Questions and input boxes
        // are left out because they belong to the normal course of an operation.
        QStringList shown = refusals;
        for (const ScriptedDialogs::Shown &box : dialogs.shown()) {
            if (box.kind != ScriptedDialogs::Kind::Question
                && box.kind != ScriptedDialogs::Kind::InputBox)
                shown << box.text;
        }
        return shown;
    }
};

} // namespace

class TestModelCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operations_data();
    void operations();
    void dialogTexts();
    void fileKeptByNoCanBeImportedAgain();
    void deleteNeverReachesOutOfTheFolder();
};

// A row is streamed in pieces: a helper fills the leading columns and returns the QTestData, and
// the caller adds the rest. The values must follow the addColumn order and match the column types
// exactly, so a new column means changing the helpers and every row written out in full.
void TestModelCatalog::operations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("missingBases");
    QTest::addColumn<QString>("answer");    // dialog, input box or file ("pasta:" / "fora:")
    QTest::addColumn<QString>("questions"); // "S" yes, "N" no, in order
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("message");   // the start of what was shown; empty: nothing
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("currentAfter");
    QTest::addColumn<QString>("sameAs"); // the base template the model's file copies

    const QString fr = QStringLiteral("FRelOS");
    const QString os = QStringLiteral("Ordem de Serviço");
    const QString exists = QStringLiteral("Já Existe um relatório com esse nome!");
    const QString listed = QStringLiteral("Modelo já Cadastrado");
    // Empty means something different by column: no message shown, current model not checked, or
    // file content not compared.
    const QString none;
    // Fills the seven columns from operation to answer, with no login, no SQL and no missing base.
    // What the caller streams next starts at questions.
    auto row = [&](const char *name, const char *operation, const QString &current,
                   const QString &answer) -> QTestData & {
        return QTest::newRow(name) << QString::fromLatin1(operation) << fr << current << QString()
                                   << QString() << QStringList() << answer;
    };
    // Adds the empty questions column as well, so the caller goes on at changed.
    auto novo = [&](const char *name, const QString &answer) -> QTestData & {
        return row(name, "novo", os, answer) << QString();
    };
    auto added = [&](const QString &model) {
        return plus(kRows, {fr + QLatin1Char('/') + model});
    };
    auto addedFile = [&](const QString &model) {
        return plus(kFiles, {model + QStringLiteral(".rtm")});
    };

    // --- NovoModelo ---------------------------------------------------------
    const struct { const char *name; const char *answer; QString base; } papers[] = {
        {"novo A4 retrato", "A4|Retrato|Balcão", kA4},
        {"novo A4 paisagem", "A4|Paisagem|Balcão", kA4Wide},
        {"novo contínuo retrato", "Continuo|Retrato|Balcão", kCont},
        {"novo contínuo paisagem", "Continuo|Paisagem|Balcão", kContWide},
        {"novo razão retrato", "Razao|Retrato|Balcão", kLedger},
        {"novo razão paisagem: a orientação não conta", "Razao|Paisagem|Balcão", kLedger},
    };
    // Each paper must give a row, a file and a selection under the new name, with the file equal
    // to the base named in the table. Both Razao entries expect the same base.
    for (const auto &paper : papers) {
        const QString balcao = QStringLiteral("Balcão");
        novo(paper.name, QString::fromUtf8(paper.answer))
                << true << none << added(balcao) << addedFile(balcao) << balcao << paper.base;
    }
    // A file without a row blocks the name, and the current model stays selected.
    novo("novo: arquivo sem cadastro", QStringLiteral("A4|Retrato|Só no disco"))
            << false << exists << kRows << kFiles << os << none;
    // A row without a file is caught too, with the other message. The current model is not checked
    // here, since that column is empty.
    novo("novo: cadastro sem arquivo", QStringLiteral("A4|Retrato|Só no cadastro"))
            << false << listed << kRows << kFiles << none << none;
    // The name is registered under another type, but all types share one folder, so its file
    // blocks it.
    novo("novo: nome de outro tipo", QStringLiteral("A4|Retrato|Por defeito"))
            << false << exists << kRows << kFiles << os << none;
    novo("novo cancelado", QString()) << false << none << kRows << kFiles << os << none;
    novo("novo: nome em branco", QStringLiteral("A4|Retrato|   "))
            << false << QStringLiteral("Digite o nome do relatório.") << kRows << kFiles << os
            << none;
    // A slash would take the new file out of the folder, so it is refused before anything is
    // written.
    novo("novo: nome que sai da pasta", QStringLiteral("A4|Retrato|../Balcão"))
            << false << QStringLiteral("O nome do relatório não pode ter \"/\"") << kRows
            << kFiles << os << none;
    novo("novo: nome ..", QStringLiteral("A4|Retrato|.."))
            << false << QStringLiteral("O nome do relatório não pode ter \"..\"") << kRows
            << kFiles << os << none;
    novo("novo: caractere de controle", QStringLiteral("A4|Retrato|Bal\tcão"))
            << false << QStringLiteral("O nome do relatório não pode ter caracteres de controle")
            << kRows << kFiles << os << none;
    // 71 characters, one more than the 70 the message allows.
    novo("novo: nome longo demais", QStringLiteral("A4|Retrato|") + QString(71, QLatin1Char('x')))
            << false << QStringLiteral("O nome do relatório pode ter no máximo 70") << kRows
            << kFiles << os << none;
    // With the base for this paper and orientation removed, the copy has to come from kPlain.
    QTest::newRow("novo: sem a base do papel, a base geral")
            << QStringLiteral("novo") << fr << os << QString() << QString() << QStringList{kCont}
            << QStringLiteral("Continuo|Retrato|Balcão") << QString() << true << none
            << added(QStringLiteral("Balcão")) << addedFile(QStringLiteral("Balcão"))
            << QStringLiteral("Balcão") << kPlain;
    // The A4 base and the general one are both gone, so there is nothing to copy. No row may be
    // left behind without its file.
    QTest::newRow("novo: cópia falha, nada é cadastrado")
            << QStringLiteral("novo") << fr << os << QString() << QString()
            << QStringList{kA4, kPlain} << QStringLiteral("A4|Retrato|Balcão") << QString()
            << false << QStringLiteral("Não foi possível criar o relatório!") << kRows << kFiles
            << os << none;
    // The file is written before the database refuses the name, so it has to be taken away again.
    // The unchanged kFiles checks that.
    QTest::newRow("novo: banco recusa, o arquivo sai")
            << QStringLiteral("novo") << fr << os << QString() << QString::fromLatin1(Refusing)
            << QStringList() << QStringLiteral("A4|Retrato|Recusado") << QString() << false
            << QStringLiteral("Não foi possível criar o relatório!") << kRows << kFiles << os
            << none;

    // --- CopiarModelo -------------------------------------------------------
    auto copiar = [&](const char *name, const QString &current, const QString &answer)
            -> QTestData & { return row(name, "copiar", current, answer) << QString(); };
    // The selected model's file copies kCont, so the new file must match that base byte for byte.
    copiar("copiar", os, QStringLiteral("Cópia da OS"))
            << true << none << added(QStringLiteral("Cópia da OS"))
            << addedFile(QStringLiteral("Cópia da OS")) << QStringLiteral("Cópia da OS") << kCont;
    copiar("copiar cancelado", os, QString()) << false << none << kRows << kFiles << os << none;
    copiar("copiar: arquivo existe", os, QStringLiteral("Só no disco"))
            << false << exists << kRows << kFiles << os << none;
    copiar("copiar: já cadastrado", os, QStringLiteral("Só no cadastro"))
            << false << listed << kRows << kFiles << none << none;
    // The selected model has no file to copy from, so no row is added for the new name.
    copiar("copiar: modelo sem arquivo", QStringLiteral("Só no cadastro"), QStringLiteral("Nova"))
            << false << QStringLiteral("Não foi possível Copiar Relatório!") << kRows << kFiles
            << QStringLiteral("Só no cadastro") << none;
    copiar("copiar: nome inválido", os, QStringLiteral("a/b"))
            << false << QStringLiteral("O nome do relatório não pode ter \"/\"") << kRows
            << kFiles << os << none;
    QTest::newRow("copiar: banco recusa, o arquivo sai")
            << QStringLiteral("copiar") << fr << os << QString() << QString::fromLatin1(Refusing)
            << QStringList() << QStringLiteral("Recusado") << QString() << false
            << QStringLiteral("Não foi possível Copiar Relatório!") << kRows << kFiles << os
            << none;
    // A type without rows has no current model to copy. The call returns false, shows no message
    // and changes nothing.
    QTest::newRow("copiar: lista vazia")
            << QStringLiteral("copiar") << QStringLiteral("FRelOsPorMO") << QString() << QString()
            << QString() << QStringList() << QString() << QString() << false << none << kRows
            << kFiles << QString() << none;

    // --- ImportarModelo -----------------------------------------------------
    auto importar = [&](const char *name, const QString &answer) -> QTestData & {
        return row(name, "importar", os, answer) << QString();
    };
    // A file already in the folder is registered where it lies: the rows grow and the files stay
    // the same.
    importar("importar da pasta", QStringLiteral("pasta:Só no disco.rtm"))
            << true << none << added(QStringLiteral("Só no disco")) << kFiles
            << QStringLiteral("Só no disco") << kA4;
    const QString externo = QStringLiteral("Externo");
    // A file from outside is copied in and keeps its own name as the model name.
    importar("importar de fora: copiado, com o nome do arquivo",
             QStringLiteral("fora:Externo.rtm"))
            << true << none << added(externo) << addedFile(externo) << externo << kLedger;
    importar("importar de fora: nome existe na pasta", QStringLiteral("fora:Só no disco.rtm"))
            << false << exists << kRows << kFiles << os << none;
    importar("importar: já cadastrado", QStringLiteral("pasta:Ordem de Serviço.rtm"))
            << false << listed << kRows << kFiles << os << none;
    // Unlike a new model, an import may reuse a name held by another type. Both rows then stand
    // for the one file, so kFiles does not change.
    importar("importar: o mesmo nome sob outro tipo", QStringLiteral("pasta:Por defeito.rtm"))
            << true << none << added(QStringLiteral("Por defeito")) << kFiles
            << QStringLiteral("Por defeito") << kA4;
    importar("importar cancelado", QString()) << false << none << kRows << kFiles << os << none;
    importar("importar: não é um modelo", QStringLiteral("fora:Lixo.rtm"))
            << false << QStringLiteral("Modelo de relatório") << kRows << kFiles << os << none;
    importar("importar: não é .rtm", QStringLiteral("fora:Texto.txt"))
            << false << QStringLiteral("Escolha um arquivo de relatório (.rtm).") << kRows
            << kFiles << os << none;
    // The copy into the folder comes before the insert, so the refusal has to take it out again.
    QTest::newRow("importar: banco recusa, a cópia sai")
            << QStringLiteral("importar") << fr << os << QString() << QString::fromLatin1(Refusing)
            << QStringList() << QStringLiteral("fora:Recusado.rtm") << QString() << false
            << QStringLiteral("Não foi possível importar o relatório!") << kRows << kFiles << os
            << none;

    // --- ExcluirModelo ------------------------------------------------------
    const QStringList withoutOs = minus(kRows, fr + QLatin1Char('/') + os);
    // The one helper that also takes a login and extra SQL. An empty login leaves the fixture's
    // user in place.
    auto excluir = [&](const char *name, const QString &current, const QString &login,
                       const QString &sql, const QString &questions) -> QTestData & {
        return QTest::newRow(name) << QStringLiteral("excluir") << fr << current << login << sql
                                   << QStringList() << QString() << questions;
    };
    // The first answer is for deleting the model, the second for deleting its file too.
    excluir("excluir com o arquivo", os, {}, {}, QStringLiteral("SS"))
            << true << none << withoutOs << minus(kFiles, QStringLiteral("Ordem de Serviço.rtm"))
            << none << none;
    excluir("excluir sem o arquivo", os, {}, {}, QStringLiteral("SN"))
            << true << none << withoutOs << kFiles << none << none;
    // No to the first question ends the operation, so only one answer is queued.
    excluir("excluir: não", os, {}, {}, QStringLiteral("N"))
            << false << none << kRows << kFiles << os << none;
    // No answers are queued, because the missing right has to stop the call before it asks
    // anything.
    excluir("excluir: sem direito", os, QStringLiteral("ana"), {}, QString())
            << false << QStringLiteral("Usuário não autorizado a  (Excluir)  (Relatorios)")
            << kRows << kFiles << os << none;
    // Agreeing to delete a file that does not exist is no error: the row goes and the call
    // succeeds.
    excluir("excluir: modelo sem arquivo", QStringLiteral("Só no cadastro"), {}, {},
            QStringLiteral("SS"))
            << true << none << minus(kRows, QStringLiteral("FRelOS/Só no cadastro")) << kFiles
            << none << none;
    // Holding keeps a reference to model 1, so the database refuses the delete. The file must be
    // in the folder again afterwards, together with its row.
    excluir("excluir: banco recusa, o arquivo volta", os, {}, QString::fromLatin1(Holding),
            QStringLiteral("SS"))
            << false << QStringLiteral("Não foi possível excluir o relatório!") << kRows << kFiles
            << os << none;

    // --- RenomearModelo -----------------------------------------------------
    auto renomear = [&](const char *name, const QString &current, const QString &answer)
            -> QTestData & { return row(name, "renomear", current, answer) << QString(); };
    // Row, file and selection all take the new name. The file must still equal kCont, so its
    // content is carried over.
    renomear("renomear", os, QStringLiteral("OS Balcão"))
            << true << none << replaced(kRows, fr + QLatin1Char('/') + os,
                                        QStringLiteral("FRelOS/OS Balcão"))
            << replaced(kFiles, QStringLiteral("Ordem de Serviço.rtm"),
                        QStringLiteral("OS Balcão.rtm"))
            << QStringLiteral("OS Balcão") << kCont;
    renomear("renomear cancelado", os, QString())
            << false << none << kRows << kFiles << os << none;
    renomear("renomear: modelo sem arquivo", QStringLiteral("Só no cadastro"),
             QStringLiteral("Novo nome"))
            << false << QStringLiteral("Não foi possível renomear arquivo!") << kRows << kFiles
            << QStringLiteral("Só no cadastro") << none;
    // The target name already belongs to a file without a row. That file must not be overwritten,
    // and the model keeps its old name.
    renomear("renomear: arquivo de destino existe", os, QStringLiteral("Só no disco"))
            << false << QStringLiteral("Não foi possível renomear arquivo!") << kRows << kFiles
            << os << none;
    renomear("renomear: já cadastrado", os, QStringLiteral("Só no cadastro"))
            << false << listed << kRows << kFiles << os << none;
    renomear("renomear: nome inválido", os, QStringLiteral("../fora"))
            << false << QStringLiteral("O nome do relatório não pode ter \"/\"") << kRows
            << kFiles << os << none;
    // The file has already been renamed when the database refuses the new name, so it has to get
    // its old name back.
    QTest::newRow("renomear: banco recusa, o arquivo volta")
            << QStringLiteral("renomear") << fr << os << QString() << QString::fromLatin1(Refusing)
            << QStringList() << QStringLiteral("Recusado") << QString() << false
            << QStringLiteral("Não foi possível renomear arquivo!") << kRows << kFiles << os
            << none;
}

void TestModelCatalog::operations()
{
    QFETCH(QString, operation);
    QFETCH(QString, tipo);
    QFETCH(QString, current);
    QFETCH(QString, login);
    QFETCH(QString, sql);
    QFETCH(QStringList, missingBases);
    QFETCH(QString, answer);
    QFETCH(QString, questions);
    QFETCH(bool, changed);
    QFETCH(QString, message);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, files);
    QFETCH(QString, currentAfter);
    QFETCH(QString, sameAs);

    // A new database and new folders for every row, so no row depends on what an earlier one left.
    CatalogCase c(sql);
    for (const QString &base : missingBases)
        QVERIFY(QFile::remove(c.file(base)));
    if (!login.isEmpty())
        c.aux.SelecionaUsuario(QStringLiteral("LOGIN"), login);
    // The list is opened for one type first, because locate() can only find the current model
    // among the rows that are loaded.
    c.aux.AbreRelatorios(tipo);
    if (!current.isEmpty())
        QVERIFY(c.aux.QRelatorios->locate(QStringLiteral("NOME"), current));
    c.answer = answer;
    // Copying and renaming ask through an input box, which is scripted here. The new and import
    // operations get c.answer through the catalogue's callbacks. A null answer cancels, while an
    // empty string that is not null would count as typed text.
    if (operation == QLatin1String("copiar") || operation == QLatin1String("renomear"))
        c.dialogs.answerInput(answer.isNull() ? std::nullopt : std::optional<QString>(answer));
    // Queues one reply per letter before the call: "SN" answers yes to the first question and no
    // to the second.
    for (const QChar reply : questions)
        reply == QLatin1Char('S') ? c.dialogs.answerYes() : c.dialogs.answerNo();

    bool result = false;
    if (operation == QLatin1String("novo"))
        result = c.models.NovoModelo(tipo);
    else if (operation == QLatin1String("copiar"))
        result = c.models.CopiarModelo(tipo);
    else if (operation == QLatin1String("importar"))
        result = c.models.ImportarModelo(tipo);
    else if (operation == QLatin1String("excluir"))
        result = c.models.ExcluirModelo();
    else
        result = c.models.RenomearModelo();

    QCOMPARE(result, changed);
    const QStringList shown = c.messages();
    if (message.isEmpty()) {
        QCOMPARE(shown, QStringList());
    } else {
        QCOMPARE(shown.size(), 1);
        // Only the beginning is compared, so the table can leave out details that follow, such as
        // a reason.
        QVERIFY2(shown.first().startsWith(message), qPrintable(shown.first()));
    }
    QCOMPARE(c.dialogs.unanswered(), 0);
    QCOMPARE(sorted(c.rows()), sorted(rows));
    QCOMPARE(sorted(c.files()), sorted(files));
    if (!currentAfter.isEmpty())
        QCOMPARE(c.currentName(), currentAfter);
    if (!sameAs.isEmpty()) {
        // The model's file is found through the name expected to be current, so a row with sameAs
        // must fill currentAfter too.
        QCOMPARE(fileBytes(c.file(currentAfter + QStringLiteral(".rtm"))),
                 fileBytes(ReportsFixture::baseTemplate(sameAs)));
    }
    // The list shows what the database holds.
    QCOMPARE(c.aux.QRelatorios->recordCount(),
             int(std::count_if(rows.cbegin(), rows.cend(), [&](const QString &r) {
                 // The slash is part of the prefix, so a type whose name merely begins with this
                 // one is not counted.
                 return r.startsWith(tipo + QLatin1Char('/'));
             })));
}

void TestModelCatalog::dialogTexts()
{
    CatalogCase c{QString()};
    c.aux.AbreRelatorios(QStringLiteral("FRelOS"));
    QVERIFY(c.aux.QRelatorios->locate(QStringLiteral("NOME"), QStringLiteral("Ordem de Serviço")));
    // Queued in the order the boxes will appear: cancel the copy, cancel the rename, yes to
    // deleting the model, no to deleting its file. The two cancels leave the selection alone, so
    // all three calls work on the same model.
    c.dialogs.answerInput(std::nullopt);
    c.dialogs.answerInput(std::nullopt);
    c.dialogs.answerYes();
    c.dialogs.answerNo();
    c.models.CopiarModelo(QStringLiteral("FRelOS"));
    c.models.RenomearModelo();
    c.models.ExcluirModelo();

    const QList<ScriptedDialogs::Shown> &shown = c.dialogs.shown();
    QCOMPARE(shown.size(), 4);
    const QString source = c.file(QStringLiteral("Ordem de Serviço.rtm"));
    // The full path of the source file follows the caption with nothing in between.
    QCOMPARE(shown[0].caption, QStringLiteral("Cópia de Relatório") + source);
    QCOMPARE(shown[0].text, QStringLiteral("Digite o Nome"));
    // The input box opens with the current name already filled in, and the rename box below does
    // the same.
    QCOMPARE(shown[0].value, QStringLiteral("Ordem de Serviço"));
    QCOMPARE(shown[1].caption, QStringLiteral("Renomear Relatório"));
    QCOMPARE(shown[1].text, QStringLiteral("Digite o novo mone"));
    QCOMPARE(shown[1].value, QStringLiteral("Ordem de Serviço"));
    QCOMPARE(shown[2].kind, ScriptedDialogs::Kind::Question);
    QCOMPARE(shown[2].caption, QStringLiteral("Atenção"));
    QCOMPARE(shown[2].text, QStringLiteral("Apagar Modelo?"));
    QCOMPARE(shown[3].text, QStringLiteral("Excluir tambem o arquivo do disco?"));
}

void TestModelCatalog::fileKeptByNoCanBeImportedAgain()
{
    CatalogCase c{QString()};
    c.aux.AbreRelatorios(QStringLiteral("FRelOS"));
    QVERIFY(c.aux.QRelatorios->locate(QStringLiteral("NOME"), QStringLiteral("Ordem de Serviço")));
    c.dialogs.answerYes();
    // No to the second question keeps the file on disk without a row, which is the state the
    // import needs.
    c.dialogs.answerNo();
    QVERIFY(c.models.ExcluirModelo());
    QVERIFY(!c.rows().contains(QStringLiteral("FRelOS/Ordem de Serviço")));

    c.answer = QStringLiteral("pasta:Ordem de Serviço.rtm");
    QVERIFY(c.models.ImportarModelo(QStringLiteral("FRelOS")));
    // The delete and the import cancel each other out, so rows and files are again those of the
    // start.
    QCOMPARE(sorted(c.rows()), sorted(kRows));
    QCOMPARE(sorted(c.files()), sorted(kFiles));
    QCOMPARE(c.currentName(), QStringLiteral("Ordem de Serviço"));
}

void TestModelCatalog::deleteNeverReachesOutOfTheFolder()
{
    // A row written by another program, whose name climbs out of the folder.
    CatalogCase c{QStringLiteral("INSERT INTO RELATORIOS (CODRELATORIO, NOME, TIPO) "
                                 "VALUES (9, '../Alheio', 'FRelOS');")};
    // This is where the row's name leads from the report folder once .rtm is added.
    const QString outside = c.program.filePath(QStringLiteral("Alheio.rtm"));
    writeFile(outside, "um arquivo fora da pasta de relatórios");
    c.aux.AbreRelatorios(QStringLiteral("FRelOS"));
    QVERIFY(c.aux.QRelatorios->locate(QStringLiteral("NOME"), QStringLiteral("../Alheio")));
    c.dialogs.answerYes();
    // Yes to deleting the file as well, so only the catalogue's own check of the path can keep it.
    c.dialogs.answerYes();
    // The row itself is still deleted and the call reports success; just the file outside is left
    // alone.
    QVERIFY(c.models.ExcluirModelo());
    QCOMPARE(sorted(c.rows()), sorted(kRows));
    QVERIFY(QFile::exists(outside));
}

// Runs without a GUI application, since the scripted dialogs stand in for real windows.
QTEST_GUILESS_MAIN(TestModelCatalog)
#include "tst_modelcatalog.moc"
