#pragma once

#include "reports/BaseTemplates.h"

#include <QString>

#include <functional>
#include <optional>

class TDmAuxiliar;

namespace reports {

class FileChanges;

/// What the new-model dialog gives back.
struct NewModel
{
    ModelPaper paper = ModelPaper::A4;
    report::Orientation orientation = report::Orientation::Portrait;
    QString name;
};

/// The report models of the report forms: the rows of RELATORIOS that the
/// auxiliary module's QRelatorios lists for one kind, each with its template
/// "<name>.rtm" in the templates folder. The operations work on the list's
/// current row and show their own questions and messages (ui::dialogs()).
/// A model's file and its row change together or not at all: a failure is
/// shown and leaves both as they were. Each returns true when it changed the
/// catalogue.
class ModelCatalog
{
public:
    /// Shows the new-model dialog; nullopt when it was not confirmed.
    using AskNewModel = std::function<std::optional<NewModel>()>;
    /// Shows the open dialog for a template to import; nullopt when cancelled.
    using AskFile = std::function<std::optional<QString>()>;

    ModelCatalog(TDmAuxiliar &aux, const QString &folder, AskNewModel askNewModel,
                 AskFile askFile);

    QString folder() const { return m_folder; }
    /// The template file of a model name.
    QString modelFile(const QString &name) const;
    /// The current model's template file; empty when the list is empty.
    QString currentModelFile() const;

    /// A new model of the kind from the base template of the chosen paper.
    bool NovoModelo(const QString &tipo);
    /// A copy of the current model, under a name typed by the person.
    bool CopiarModelo(const QString &tipo);
    /// A model from a template file chosen by the person; a file from another
    /// folder is copied into the templates folder.
    bool ImportarModelo(const QString &tipo);
    /// Removes the current model, and its file when the person says so.
    bool ExcluirModelo();
    /// Gives the current model and its file a name typed by the person.
    bool RenomearModelo();

private:
    /// Opens the list of the kind unless a list is open.
    void openList(const QString &tipo) const;
    bool isListEmpty() const;
    QString currentName() const;
    /// True when the list of the kind has a model of that name.
    bool listHolds(const QString &name) const;
    /// Shows why the name cannot be a model's name; true when it can.
    bool acceptName(const QString &name) const;
    /// The checks before any file is written: a template of that name (when
    /// \a fileCounts), then a model of that name in the list. True when taken.
    bool refuseTaken(const QString &name, bool fileCounts) const;
    /// Runs the work; a failure is shown after \a failure and undoes the files.
    bool attempt(const QString &failure, const std::function<void(FileChanges &)> &work);
    void addRow(const QString &name, const QString &tipo);
    /// Rereads the list and moves to the model of that name.
    void showModel(const QString &name);

    TDmAuxiliar &m_aux;
    QString m_folder;
    AskNewModel m_askNewModel;
    AskFile m_askFile;
};

} // namespace reports
