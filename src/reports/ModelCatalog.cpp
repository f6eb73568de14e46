/*
 * Keeps template files on disk and their rows in the QRelatorios list in step. An operation first
 * asks its questions and checks the answers, then does its work inside attempt(), where files are
 * changed through FileChanges before the row is changed in a savepoint and committed. The commit
 * comes last because a committed row can no longer be rolled back, while file changes can still be
 * undone until keep(). Operations that add or rename finish with showModel(), which selects the
 * model by name. They all share the dataset's current row, so whatever is needed from it is read
 * before the row changes.
 */
#include "reports/ModelCatalog.h"

#include "reports/FileChanges.h"
#include "reports/ModelName.h"

#include "data/UDmAuxiliar.h"
#include "platform/data/Dataset.h"
#include "platform/data/SavepointScope.h"
#include "platform/fb/Transaction.h"
#include "platform/report/format/TemplateFile.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace reports {

namespace {

const QString kNome = QStringLiteral("NOME");
const QString kTipo = QStringLiteral("TIPO");

void show(const QString &text)
{
    ui::dialogs().message(text);
}

// canonicalFilePath() resolves links and is empty for a missing file, so without the exists()
// tests two missing files would compare as equal.
bool sameFile(const QFileInfo &a, const QFileInfo &b)
{
    return a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath();
}

// Compares the direct parent folder only: for folder "C:/t", "C:/t/a.rtm" is in it and
// "C:/t/x/a.rtm" is not.
bool isIn(const QString &path, const QString &folder)
{
    return QFileInfo(path).absolutePath() == QFileInfo(folder).absoluteFilePath();
}

} // namespace

ModelCatalog::ModelCatalog(TDmAuxiliar &aux, const QString &folder, AskNewModel askNewModel,
                           AskFile askFile)
    : m_aux(aux)
    , m_folder(folder)
    , m_askNewModel(std::move(askNewModel))
    , m_askFile(std::move(askFile))
{}

QString ModelCatalog::modelFile(const QString &name) const
{
    return QDir(m_folder).filePath(name + QStringLiteral(".rtm"));
}

QString ModelCatalog::currentModelFile() const
{
    // The test comes first because currentName() reads a field of the current row, which a closed
    // or empty list does not have.
    return isListEmpty() ? QString() : modelFile(currentName());
}

void ModelCatalog::openList(const QString &tipo) const
{
    // A list that is already open stays as it is and tipo is then ignored, so callers pass the
    // kind the list was opened for.
    if (!m_aux.QRelatorios->isOpen())
        m_aux.AbreRelatorios(tipo);
}

bool ModelCatalog::isListEmpty() const
{
    return !m_aux.QRelatorios->isOpen() || m_aux.QRelatorios->isEmpty();
}

QString ModelCatalog::currentName() const
{
    return (*m_aux.QRelatorios)[kNome].asString();
}

bool ModelCatalog::listHolds(const QString &name) const
{
    // Read without moving: the current row is the one an operation works on.
    data::Dataset &models = *m_aux.QRelatorios;
    // The loop below runs to fetchedCount(), so a name in a row not fetched yet would be missed
    // without this.
    models.fetchAll();
    const int column = models.fieldByName(kNome)->index();
    for (int row = 0; row < models.fetchedCount(); ++row) {
        // The comparison is exact and case-sensitive: "Recibo" and "recibo" count as different
        // names here.
        if (models.rowValue(row, column).toString() == name)
            return true;
    }
    return false;
}

bool ModelCatalog::acceptName(const QString &name) const
{
    // The length limit is the size of the dataset's own NOME field, which replaces the default of
    // modelNameProblem().
    const QString problem = modelNameProblem(name, m_aux.QRelatorios->fieldByName(kNome)->size());
    if (problem.isEmpty())
        return true;
    show(problem);
    return false;
}

bool ModelCatalog::refuseTaken(const QString &name, bool fileCounts) const
{
    // Rename passes fileCounts as false, and so does an import whose file already has its final
    // place, since that file would otherwise block its own registration.
    if (fileCounts && QFileInfo::exists(modelFile(name))) {
        show(QStringLiteral("Já Existe um relatório com esse nome!"));
        return true;
    }
    if (listHolds(name)) {
        show(QStringLiteral("Modelo já Cadastrado"));
        return true;
    }
    return false;
}

bool ModelCatalog::attempt(const QString &failure,
                           const std::function<void(FileChanges &)> &work)
{
    try {
        // Declared inside the try so that it is destroyed while an exception unwinds, before the
        // catch block shows the message. keep() is reached only when work returned normally,
        // commit included.
        FileChanges files;
        work(files);
        files.keep();
        return true;
    } catch (const std::exception &error) {
        // The files are back as they were before the person reads this.
        show(failure + QStringLiteral("\n\n") + ui::errorText(error));
        return false;
    }
}

void ModelCatalog::addRow(const QString &name, const QString &tipo)
{
    data::Dataset &models = *m_aux.QRelatorios;
    fb::Transaction &transaction = *models.transaction();
    data::runInSavepoint(transaction, {&models}, [&] {
        models.append();
        models[kNome].setValue(name);
        models[kTipo].setValue(tipo);
        models.post();
    });
    // Commits the new row but keeps the transaction context, so the list can stay open. A failure
    // before this point leaves through the exception, and attempt() never reaches keep().
    transaction.commitRetaining();
}

void ModelCatalog::showModel(const QString &name)
{
    data::Dataset &models = *m_aux.QRelatorios;
    // Reread before locating, so that the search runs over the list as it now stands in the
    // database.
    models.refresh();
    models.locate(kNome, name);
}

bool ModelCatalog::NovoModelo(const QString &tipo)
{
    // Needed before the checks: acceptName() takes the field size from this dataset and
    // listHolds() reads its rows.
    openList(tipo);
    const std::optional<NewModel> chosen = m_askNewModel();
    if (!chosen)
        return false;
    // modelNameProblem() does not trim what it accepts, so " Recibo " has to become "Recibo" here,
    // before it is checked and used as file name and row value.
    const QString name = chosen->name.trimmed();
    if (!acceptName(name) || refuseTaken(name, true))
        return false;
    const QString base = baseTemplatePath(m_folder, chosen->paper, chosen->orientation);
    const bool added = attempt(QStringLiteral("Não foi possível criar o relatório!"),
                               [&](FileChanges &files) {
                                   // The copy goes first because addRow() commits: if copying
                                   // throws, no row has been written.
                                   files.copy(base, modelFile(name));
                                   addRow(name, tipo);
                               });
    if (added)
        showModel(name);
    return added;
}

bool ModelCatalog::CopiarModelo(const QString &tipo)
{
    openList(tipo);
    if (isListEmpty())
        return false;
    // Read before addRow() appends, since from then on the current row is the new one and no
    // longer the model being copied.
    const QString source = currentModelFile();
    const std::optional<QString> typed = ui::dialogs().inputBox(
            QStringLiteral("Cópia de Relatório") + QDir::toNativeSeparators(source),
            QStringLiteral("Digite o Nome"), currentName());
    if (!typed)
        return false;
    const QString name = typed->trimmed();
    if (!acceptName(name) || refuseTaken(name, true))
        return false;
    const bool added = attempt(QStringLiteral("Não foi possível Copiar Relatório!"),
                               [&](FileChanges &files) {
                                   files.copy(source, modelFile(name));
                                   addRow(name, tipo);
                               });
    if (added)
        showModel(name);
    return added;
}

bool ModelCatalog::ImportarModelo(const QString &tipo)
{
    openList(tipo);
    const std::optional<QString> chosen = m_askFile();
    if (!chosen || chosen->isEmpty())
        return false;
    const QFileInfo file(*chosen);
    if (file.suffix().compare(QStringLiteral("rtm"), Qt::CaseInsensitive) != 0) {
        show(QStringLiteral("Escolha um arquivo de relatório (.rtm)."));
        return false;
    }
    // Drops only the last suffix: "Recibo.v2.rtm" gives the name "Recibo.v2".
    const QString name = file.completeBaseName();
    // True when the chosen file is already the one the new row would stand for. It is then not
    // copied onto itself, and its existence does not count as a taken name.
    const bool inFolder = sameFile(file, QFileInfo(modelFile(name)));
    if (!acceptName(name) || refuseTaken(name, !inFolder))
        return false;
    try {
        // Loaded only to see whether it parses, with the result dropped, so that an unreadable
        // template is refused before any file or row changes.
        report::loadTemplate(file.filePath());
    } catch (const report::ReportError &error) {
        show(error.message());
        return false;
    }
    const bool added = attempt(QStringLiteral("Não foi possível importar o relatório!"),
                               [&](FileChanges &files) {
                                   if (!inFolder)
                                       files.copy(file.filePath(), modelFile(name));
                                   addRow(name, tipo);
                               });
    if (added)
        showModel(name);
    return added;
}

bool ModelCatalog::ExcluirModelo()
{
    if (isListEmpty())
        return false;
    if (!m_aux.VerificaAcesso(QStringLiteral("Relatorios"), QStringLiteral("Excluir")))
        return false;
    if (!ui::dialogs().question(QStringLiteral("Apagar Modelo?")))
        return false;
    // This answer decides about the file alone; with "no" the row is still removed and the
    // template stays on disk.
    const bool withFile =
            ui::dialogs().question(QStringLiteral("Excluir tambem o arquivo do disco?"));
    // Taken while the row still exists; after the removal the current row would be another
    // model's.
    const QString path = currentModelFile();
    return attempt(QStringLiteral("Não foi possível excluir o relatório!"),
                   [&](FileChanges &files) {
                       // A model whose file is already gone still loses its row; a
                       // name stored elsewhere that points out of the folder never
                       // deletes a file there.
                       if (withFile && QFileInfo::exists(path) && isIn(path, m_folder))
                           files.remove(path);
                       data::Dataset &models = *m_aux.QRelatorios;
                       fb::Transaction &transaction = *models.transaction();
                       // The file has gone first, so an error while removing the row makes
                       // attempt() put it back.
                       data::runInSavepoint(transaction, {&models}, [&] { models.remove(); });
                       transaction.commitRetaining();
                   });
}

bool ModelCatalog::RenomearModelo()
{
    if (isListEmpty())
        return false;
    const QString oldName = currentName();
    const std::optional<QString> typed = ui::dialogs().inputBox(
            QStringLiteral("Renomear Relatório"), QStringLiteral("Digite o novo mone"), oldName);
    if (!typed)
        return false;
    const QString name = typed->trimmed();
    // An unchanged name ends here without a message. Further on, listHolds() would find the
    // model's own row and report the name as taken.
    if (name == oldName || !acceptName(name) || refuseTaken(name, false))
        return false;
    const bool renamed = attempt(QStringLiteral("Não foi possível renomear arquivo!"),
                                 [&](FileChanges &files) {
                                     files.rename(modelFile(oldName), modelFile(name));
                                     data::Dataset &models = *m_aux.QRelatorios;
                                     fb::Transaction &transaction = *models.transaction();
                                     data::runInSavepoint(transaction, {&models}, [&] {
                                         models.edit();
                                         models[kNome].setValue(name);
                                         models.post();
                                     });
                                     // The file has its new name for good: so must the row.
                                     transaction.commitRetaining();
                                 });
    if (renamed)
        showModel(name);
    return renamed;
}

} // namespace reports
