#pragma once

#include <QDialog>

class QLabel;

namespace report {

class DesignerDocument;
class DesignerScene;
class DesignerView;
class PipelineSet;

/// The end-user report designer (caption "Relatórios"): edits one template
/// file over the pipelines a report offers and saves it back to the same
/// file. Shown modally with exec(), maximised.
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
    DesignerView *view() const { return m_view; }

    /// Saves to the template's file; false (with the reason shown) when it failed.
    bool save();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    void updateStatus();

    QString m_loadError;
    DesignerDocument *m_document = nullptr;
    DesignerScene *m_scene = nullptr;
    DesignerView *m_view = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace report
