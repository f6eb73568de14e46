#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class TDmAssistencia;
class TDmAuxiliar;
class TFBuilder;

namespace ui { class DbGrid; }

namespace reports {

/// The model list of a report form: the models of the form's kind in a read
/// only list (column "Relatório") with the menu "Novo" F2, "Copiar" Ctrl+C,
/// "Excluir" Ctrl+Del, "Importar" Ins and "Renomear" F4, whose keys work
/// while the list has the focus. It opens the catalogue of its kind when
/// made and closes it when it goes, and holds the shared report host
/// (FBuilder) as long as it lives, so the form that shows it has its host.
class ModelListPanel : public QWidget
{
    Q_OBJECT

public:
    /// \a tipo is the kind: the report form's component name ("FRelOS").
    /// Throws fb::Error when the host cannot be made (no connection).
    ModelListPanel(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &tipo,
                   QWidget *parent = nullptr);
    ~ModelListPanel() override;

    TFBuilder &builder() const { return *m_builder; }
    /// The current model's template file; empty when the list is empty.
    QString currentModelFile() const;
    ui::DbGrid *grid() const { return m_grid; }
    QMenu *menu() const { return m_menu; }
    bool isListEmpty() const;

    /// Runs after "Novo", "Copiar" or "Importar" made a model, on the new
    /// model: the form prepares its data and opens the designer on it.
    void setModelAdded(std::function<void()> handler) { m_modelAdded = std::move(handler); }

    QAction *MnNovo;
    QAction *MnCopiar;
    QAction *MnExcluir;
    QAction *MnImportar;
    QAction *MnRenomear;

private:
    QAction *addItem(const QString &caption, const QKeySequence &key,
                     const std::function<bool()> &operation, bool opensDesigner);

    TDmAuxiliar &m_aux;
    std::shared_ptr<TFBuilder> m_builder;
    QString m_tipo;
    ui::DbGrid *m_grid;
    QMenu *m_menu;
    std::function<void()> m_modelAdded;
};

} // namespace reports
