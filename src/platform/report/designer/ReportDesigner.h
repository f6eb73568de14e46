#pragma once

#include "platform/report/designer/DesignChecks.h"
#include "platform/report/designer/RecoveryCopy.h"
#include "platform/report/layout/ReportEngine.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMainWindow;
class QMenu;

namespace report {

class DataView;
class DesignerActions;
class DesignerDocument;
class DesignerOutline;
class DesignerScene;
class DesignerView;
class ElementPalette;
class FieldList;
class PipelineSet;
class PropertyPanel;
class WarningList;

/// The end-user report designer (caption "Relatórios"): edits one template
/// file over the pipelines a report offers and saves it back to the same
/// file. Shown modally with exec(), maximised; exec() gives Accepted when the
/// file was saved. A recovery copy of unsaved work is written every minute;
/// on opening a template whose recovery copy is newer, the designer offers it.
class ReportDesigner : public QDialog
{
    Q_OBJECT

public:
    /// Edits the template in \a templatePath; the pipelines give the field lists
    /// and the data of the preview. Saving writes the same file.
    ReportDesigner(const QString &templatePath, PipelineSet &pipelines,
                   QWidget *parent = nullptr);
    ~ReportDesigner() override;

    /// The document being edited; nullptr when the file could not be read.
    DesignerDocument *document() const { return m_document; }
    DesignerScene *scene() const { return m_scene; }
    DesignerView *view() const { return m_view; }
    DesignerActions *actions() const { return m_actions; }
    ElementPalette *palette() const { return m_palette; }
    FieldList *fieldList() const { return m_fields; }
    DesignerOutline *outline() const { return m_outline; }
    WarningList *warningList() const { return m_warnings; }
    /// The action that switches the page between what elements are and what they print.
    QAction *dataViewAction() const { return m_dataViewAction; }
    PropertyPanel *propertyPanel() const { return m_properties; }
    const RecoveryCopy &recoveryCopy() const { return m_recovery; }

    /// Saves to the template's file; false (with the reason shown) when it failed.
    bool save();
    /// Runs the template over the pipelines into the preview window.
    void preview();
    /// Runs the template over all the data and lists what the run cut or
    /// could not print beside the designer's own checks, until the next change.
    void checkWithAllData();
    /// How often unsaved work goes to the recovery copy (a minute by default).
    void setRecoveryInterval(int milliseconds);

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    void buildDocks();
    /// An entry of "Exibir > Ir para" that puts the focus in \a target on \a key.
    void addGoTo(const QString &text, const QKeySequence &key, QWidget *target);
    void offerRecovery();
    void writeRecovery();
    void commitPendingEdit();
    bool mayClose();
    void saveSettings() const;
    void updateStatus();
    void updateSelectionStatus();
    void updateWarnings();
    RunOptions runOptions() const;
    /// Keeps a run's warnings for the list, until the template changes.
    void takeRunWarnings(const ReportDocument &document);
    /// Gives the panel's expression boxes the expression builder.
    void offerExpressionBuilder();

    RecoveryCopy m_recovery;
    QString m_loadError;
    DesignerDocument *m_document = nullptr;
    DesignerScene *m_scene = nullptr;
    DesignerView *m_view = nullptr;
    DesignerActions *m_actions = nullptr;
    QMainWindow *m_main = nullptr;
    ElementPalette *m_palette = nullptr;
    FieldList *m_fields = nullptr;
    DesignerOutline *m_outline = nullptr;
    WarningList *m_warnings = nullptr;
    std::unique_ptr<DataView> m_data;
    std::unique_ptr<DesignChecker> m_checker;
    std::vector<DesignWarning> m_shownWarnings;
    std::vector<DesignWarning> m_runWarnings;
    QAction *m_dataViewAction = nullptr;
    QMenu *m_goTo = nullptr;
    PropertyPanel *m_properties = nullptr;
    QComboBox *m_zoom = nullptr;
    QLabel *m_selectionStatus = nullptr;
    QLabel *m_fileStatus = nullptr;
    QTimer m_recoveryTimer;
    bool m_recoveryPending = false;
    bool m_saved = false;
};

} // namespace report
