/*
 * Shows the current band in a form and turns each edit into an undoable command. The constructor
 * builds the editors and then connects them; setBand() picks the band and reload() copies its
 * values from the document into the form. In the other direction an editor's signal reaches
 * change(), changeGroup() or rename(), which edit a copy of the value and push a command only when
 * the copy differs. m_loading is shared by both directions and keeps reload() from being taken for
 * an edit by the user. When a push or a name is refused, reload() puts the document's values back.
 */
#include "platform/report/designer/BandProperties.h"

#include "platform/report/designer/BandCommands.h"
#include "platform/report/designer/DesignerDocument.h"
#include "platform/report/designer/DesignerEdits.h"
#include "platform/report/designer/PropertyEditors.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace report {

namespace {

// Decides whether reload() shows the pipeline row. Hiding the row leaves the band's stored
// pipeline as it is.
bool printsPipeline(BandKind kind)
{
    switch (kind) {
    case BandKind::Detail:
    case BandKind::SubDetailHeader:
    case BandKind::SubDetail:
    case BandKind::SubDetailFooter:
    case BandKind::TearOff:
        return true;
    default:
        return false;
    }
}

} // namespace

BandProperties::BandProperties(DesignerDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
{
    // The order matters: connectEditors() connects to the widgets that build() creates.
    build();
    connectEditors();
}

void BandProperties::build()
{
    m_form = new QFormLayout(this);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_form->setContentsMargins(6, 6, 6, 6);
    m_kind = new QLabel(this);
    QFont bold = m_kind->font();
    bold.setBold(true);
    m_kind->setFont(bold);
    m_form->addRow(m_kind);
    m_name = new QLineEdit(this);
    m_form->addRow(QStringLiteral("Nome"), m_name);
    m_height = millimetreBox(this, 0, 1000);
    m_form->addRow(QStringLiteral("Altura"), m_height);
    m_pipeline = new QComboBox(this);
    fitNarrowPanel(m_pipeline);
    m_form->addRow(QStringLiteral("Pipeline"), m_pipeline);
    m_master = new QComboBox(this);
    fitNarrowPanel(m_master);
    m_form->addRow(QStringLiteral("Sob o mestre"), m_master);
    m_groupName = new QLineEdit(this);
    m_form->addRow(QStringLiteral("Grupo"), m_groupName);
    m_groupKey = new ExpressionEdit(this);
    m_form->addRow(QStringLiteral("Agrupar por"), m_groupKey);
    m_groupKeepTogether = new QCheckBox(QStringLiteral("Manter o grupo na mesma página"), this);
    m_form->addRow(QString(), m_groupKeepTogether);
    m_groupNewPage = new QCheckBox(QStringLiteral("Cada grupo em nova página"), this);
    m_form->addRow(QString(), m_groupNewPage);
    m_keepTogether = new QCheckBox(QStringLiteral("Não dividir entre páginas"), this);
    m_form->addRow(QString(), m_keepTogether);
    m_newPage = new QCheckBox(QStringLiteral("Começar em nova página"), this);
    m_form->addRow(QString(), m_newPage);
    m_keepWithNext = new QCheckBox(QStringLiteral("Manter com a banda seguinte"), this);
    m_keepWithNext->setToolTip(QStringLiteral("Nunca fica sozinha no pé da página: vai para a "
                                              "página seguinte com a banda que vem depois"));
    m_form->addRow(QString(), m_keepWithNext);
    m_repeat = new QCheckBox(QStringLiteral("Repetir nas páginas em que continua"), this);
    m_form->addRow(QString(), m_repeat);
    m_visibleWhen = new ExpressionEdit(this);
    m_form->addRow(QStringLiteral("Visível quando"), m_visibleWhen);
}

void BandProperties::connectEditors()
{
    // The name takes its own path through rename(), because it has to be checked against the other
    // names before it becomes a command.
    connect(m_name, &QLineEdit::editingFinished, this, [this] { rename(m_name->text()); });
    // valueChanged is also emitted when reload() calls setValue(), so this handler depends on the
    // m_loading test in change().
    connect(m_height, &QDoubleSpinBox::valueChanged, this, [this](double height) {
        change(QStringLiteral("altura da banda"),
               [height](Band &b) { b.height = edits::roundMm(height); });
    });
    // activated is emitted for a choice by the user only, so refilling the list in reload() does
    // not come through here.
    connect(m_pipeline, &QComboBox::activated, this, [this] {
        change(QStringLiteral("pipeline da banda"),
               [t = m_pipeline->currentText()](Band &b) { b.pipeline = t; });
    });
    connect(m_master, &QComboBox::activated, this, [this] {
        change(QStringLiteral("mestre da banda"),
               [t = m_master->currentText()](Band &b) { b.master = t; });
    });
    // toggled follows setChecked() as well as the mouse; as with the height, m_loading filters out
    // what reload() sets.
    connect(m_keepTogether, &QCheckBox::toggled, this, [this](bool on) {
        change(QStringLiteral("banda"), [on](Band &b) { b.keepTogether = on; });
    });
    connect(m_newPage, &QCheckBox::toggled, this, [this](bool on) {
        change(QStringLiteral("banda"), [on](Band &b) { b.newPage = on; });
    });
    connect(m_keepWithNext, &QCheckBox::toggled, this, [this](bool on) {
        change(QStringLiteral("banda"), [on](Band &b) { b.keepWithNext = on; });
    });
    connect(m_repeat, &QCheckBox::toggled, this, [this](bool on) {
        change(QStringLiteral("banda"), [on](Band &b) { b.repeat = on; });
    });
    connect(m_visibleWhen, &ExpressionEdit::committed, this, [this](const QString &text) {
        change(QStringLiteral("condição da banda"), [text](Band &b) { b.visibleWhen = text; });
    });
    connect(m_groupName, &QLineEdit::editingFinished, this, [this] {
        // A group cannot lose its name here: a blank entry is dropped and reload() shows the old
        // name again.
        const QString name = m_groupName->text().trimmed();
        if (name.isEmpty()) {
            reload();
            return;
        }
        changeGroup([name](Group &g) { g.name = name; });
    });
    connect(m_groupKey, &ExpressionEdit::committed, this,
            [this](const QString &key) { changeGroup([key](Group &g) { g.key = key; }); });
    connect(m_groupKeepTogether, &QCheckBox::toggled, this,
            [this](bool on) { changeGroup([on](Group &g) { g.keepTogether = on; }); });
    connect(m_groupNewPage, &QCheckBox::toggled, this,
            [this](bool on) { changeGroup([on](Group &g) { g.newPage = on; }); });
}

void BandProperties::setBand(int band)
{
    m_band = band;
    reload();
}

// Finds the group of the current band by name, ignoring case, and gives -1 when no group matches.
// It indexes the bands with m_band unchecked, so callers must make sure first that a band is set.
int BandProperties::groupIndex() const
{
    const Template &tpl = m_document.tpl();
    const QString name = tpl.bands[size_t(m_band)].group;
    for (int g = 0; g < int(tpl.groups.size()); ++g) {
        if (tpl.groups[size_t(g)].name.compare(name, Qt::CaseInsensitive) == 0)
            return g;
    }
    return -1;
}

void BandProperties::reload()
{
    const Template &tpl = m_document.tpl();
    // Without a valid band the form keeps what it last showed.
    if (m_band < 0 || m_band >= int(tpl.bands.size()))
        return;
    const Band &band = tpl.bands[size_t(m_band)];
    // From here to the end of the method the setters below emit the same signals as the user's
    // edits. Without the flag, filling the form for another band would push commands built from
    // half-loaded editors.
    m_loading = true;
    m_kind->setText(QStringLiteral("Banda: %1").arg(bandCaption(band.kind)));
    m_name->setText(band.name);
    m_height->setValue(band.height);
    const QStringList pipelines = m_document.pipelines().names();
    m_pipeline->clear();
    // The blank first entry lets the user take the pipeline off the band again.
    m_pipeline->addItem(QString());
    m_pipeline->addItems(pipelines);
    m_pipeline->setCurrentText(band.pipeline);
    m_master->clear();
    m_master->addItem(QString());
    m_master->addItems(pipelines);
    m_master->setCurrentText(band.master);
    const int group = groupIndex();
    // Without a group these editors keep their old contents, which does no harm to the display
    // because their rows are hidden below.
    if (group >= 0) {
        const Group &g = tpl.groups[size_t(group)];
        m_groupName->setText(g.name);
        m_groupKey->setText(g.key);
        m_groupKeepTogether->setChecked(g.keepTogether);
        m_groupNewPage->setChecked(g.newPage);
    }
    m_keepTogether->setChecked(band.keepTogether);
    m_newPage->setChecked(band.newPage);
    m_keepWithNext->setChecked(band.keepWithNext);
    m_repeat->setChecked(band.repeat);
    m_visibleWhen->setText(band.visibleWhen);

    m_form->setRowVisible(m_pipeline, printsPipeline(band.kind));
    m_form->setRowVisible(m_master, band.kind == BandKind::SubDetail);
    m_form->setRowVisible(m_repeat, band.kind == BandKind::GroupHeader
                                            || band.kind == BandKind::SubDetailHeader);
    // The casts give the list a single element type; the editors are of different classes.
    for (QWidget *row : {static_cast<QWidget *>(m_groupName), static_cast<QWidget *>(m_groupKey),
                         static_cast<QWidget *>(m_groupKeepTogether),
                         static_cast<QWidget *>(m_groupNewPage)})
        m_form->setRowVisible(row, group >= 0);
    m_loading = false;
}

// Common path of the band's edits: copies the band, lets the caller's function alter the copy and
// pushes a ChangeBands command for this one band. The document itself changes only when the
// command runs.
void BandProperties::change(const QString &what, const std::function<void(Band &)> &set)
{
    if (m_loading || m_band < 0)
        return;
    Band band = m_document.tpl().bands[size_t(m_band)];
    const Band before = band;
    set(band);
    // editingFinished also comes when a field merely loses focus, so an unchanged copy must not
    // add an empty step to the undo history.
    if (band == before)
        return;
    // When push() answers false the editor still shows the rejected value, and reload() brings
    // back the document's.
    if (!m_document.push(new ChangeBands(m_document, QStringLiteral("Alterar %1").arg(what),
                                         {m_band}, {band})))
        reload();
}

void BandProperties::changeGroup(const std::function<void(Group &)> &set)
{
    // Testing m_band first is required, as groupIndex() would otherwise read the bands at -1.
    const int group = m_band >= 0 ? groupIndex() : -1;
    if (m_loading || group < 0)
        return;
    Group value = m_document.tpl().groups[size_t(group)];
    const Group before = value;
    set(value);
    if (value == before)
        return;
    // The lookup is made only when the name differs by more than case. Changing "cliente" to
    // "Cliente" is therefore accepted, while taking a name that findGroup() finds is refused.
    if (value.name.compare(before.name, Qt::CaseInsensitive) != 0
        && m_document.tpl().findGroup(value.name)) {
        ui::dialogs().information(
                QStringLiteral("Já existe um grupo com o nome \"%1\".").arg(value.name));
        reload();
        return;
    }
    if (!m_document.push(edits::changeGroup(m_document, group, value)))
        reload();
}

void BandProperties::rename(const QString &name)
{
    if (m_loading || m_band < 0)
        return;
    // Outer spaces do not count: " Total " over "Total" is no change and ends here.
    const QString trimmed = name.trimmed();
    const QString current = m_document.tpl().bands[size_t(m_band)].name;
    if (trimmed == current)
        return;
    // An empty name is allowed and skips the check for duplicates, unlike a group's name. A mere
    // change of case skips it too, since the band's own name would count as used.
    if (!trimmed.isEmpty() && trimmed.compare(current, Qt::CaseInsensitive) != 0
        && edits::nameUsed(m_document.tpl(), trimmed)) {
        ui::dialogs().information(
                QStringLiteral("Já existe uma banda ou um elemento com o nome \"%1\".")
                        .arg(trimmed));
        reload();
        return;
    }
    change(QStringLiteral("nome da banda"), [trimmed](Band &b) { b.name = trimmed; });
}

} // namespace report
