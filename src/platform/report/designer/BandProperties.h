#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace report {

class DesignerDocument;
class ExpressionEdit;
struct Band;
struct Group;

/// The properties of the current band: name, height, the pipeline it
/// prints, its group (name and the key it breaks on), page options and its
/// condition.
class BandProperties : public QWidget
{
    Q_OBJECT

public:
    explicit BandProperties(DesignerDocument &document, QWidget *parent = nullptr);

    void setBand(int band);
    void reload();

    QComboBox *pipelineBox() const { return m_pipeline; }

private:
    void build();
    void connectEditors();
    void change(const QString &what, const std::function<void(Band &)> &set);
    void changeGroup(const std::function<void(Group &)> &set);
    void rename(const QString &name);
    int groupIndex() const;

    DesignerDocument &m_document;
    int m_band = -1;
    bool m_loading = false;

    QFormLayout *m_form = nullptr;
    QLabel *m_kind;
    QLineEdit *m_name;
    QDoubleSpinBox *m_height;
    QComboBox *m_pipeline;
    QComboBox *m_master;
    QLineEdit *m_groupName;
    ExpressionEdit *m_groupKey;
    QCheckBox *m_groupKeepTogether;
    QCheckBox *m_groupNewPage;
    QCheckBox *m_keepTogether;
    QCheckBox *m_newPage;
    QCheckBox *m_keepWithNext;
    QCheckBox *m_repeat;
    ExpressionEdit *m_visibleWhen;
};

} // namespace report
