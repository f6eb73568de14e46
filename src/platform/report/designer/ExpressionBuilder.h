#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace report {

class DataView;
class PipelineSet;

/// The expression builder ("Expressão"): the pipelines with their fields,
/// the functions and the operators, each with its help in Portuguese, put
/// into the expression at the cursor by Enter or a double click. As it is
/// typed, the expression is checked and its value for the first records
/// shown. Enter in the expression or F6 takes it; Esc leaves it as it was.
class ExpressionBuilder : public ui::FormBase
{
    Q_OBJECT

public:
    /// \a bandPipeline is the pipeline a bare field name means.
    ExpressionBuilder(const QString &expression, PipelineSet &pipelines, const DataView *data,
                      const QString &bandPipeline, QWidget *parent = nullptr);

    QString expression() const;
    QLineEdit *edit() const { return m_edit; }
    QTreeWidget *entries() const { return m_entries; }
    /// The check's message, or the value for the first records.
    QString verdict() const;
    /// The help shown for the current entry.
    QString help() const;

private:
    void fill();
    void insertEntry(QTreeWidgetItem *item);
    void check();
    void showHelp();

    PipelineSet &m_pipelines;
    const DataView *m_data;
    QString m_bandPipeline;
    QLineEdit *m_edit;
    QLabel *m_verdict;
    QTreeWidget *m_entries;
    QLabel *m_help;
    QPushButton *m_confirm;
    QPushButton *m_cancel;
};

} // namespace report
