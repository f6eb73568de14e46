/*
 * A tree of the pipelines and their fields that reports a field when it is activated. fill() runs
 * once, from the constructor, and gives each field item the number of its record in m_entries;
 * entry() follows that number back from a model index. Pipeline titles and the notice for
 * unavailable fields have no number, so activating them emits nothing.
 */
#include "platform/report/designer/FieldList.h"

#include "platform/report/ReportError.h"
#include "platform/report/pipeline/PipelineSet.h"
#include "platform/ui/FormKeys.h"

namespace report {

namespace {

// Holds an index into m_entries, on field items only.
constexpr int kEntryRole = Qt::UserRole + 1;

} // namespace

QString FieldList::typeCaption(const PipelineField &field)
{
    switch (field.type) {
    case fb::ColumnType::Integer:
    case fb::ColumnType::BigInt:
        return QStringLiteral("número inteiro");
    case fb::ColumnType::Double:
    case fb::ColumnType::Numeric:
        return QStringLiteral("número");
    case fb::ColumnType::String:
        // A size of 40 gives "texto de 40 caracteres"; zero or less leaves the length out.
        return field.size > 0 ? QStringLiteral("texto de %1 caracteres").arg(field.size)
                              : QStringLiteral("texto");
    case fb::ColumnType::Date:
        return QStringLiteral("data");
    case fb::ColumnType::Time:
        return QStringLiteral("hora");
    case fb::ColumnType::Timestamp:
        return QStringLiteral("data e hora");
    case fb::ColumnType::TextBlob:
        return QStringLiteral("texto longo");
    case fb::ColumnType::BinaryBlob:
        return QStringLiteral("imagem ou dado binário");
    case fb::ColumnType::Boolean:
        return QStringLiteral("sim ou não");
    }
    // Reached only by a type value that has no case above; its caption is empty.
    return {};
}

FieldList::FieldList(PipelineSet &pipelines, QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setProperty(ui::FormKeys::kTakesEnter, true);
    fill(pipelines);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (const auto found = entry(indexFromItem(item)))
            Q_EMIT fieldWanted(*found);
    });
}

void FieldList::fill(PipelineSet &pipelines)
{
    const QStringList names = pipelines.names();
    for (const QString &name : names) {
        auto *top = new QTreeWidgetItem(this, {name});
        QFont bold = top->font(0);
        bold.setBold(true);
        top->setFont(0, bold);
        // Enabled but not selectable or draggable: a title can be unfolded, but it does not stand
        // for a field.
        top->setFlags(Qt::ItemIsEnabled);
        QVector<PipelineField> fields;
        try {
            // Fetched in full before any field item is made, so a failure cannot leave half a list
            // under the title.
            fields = pipelines.find(name)->fields();
        } catch (const ReportError &error) {
            // The other pipelines stay usable; this one says why it has no fields.
            auto *item = new QTreeWidgetItem(top, {QStringLiteral("(campos indisponíveis)")});
            item->setToolTip(0, error.message());
            item->setFlags(Qt::ItemIsEnabled);
            continue;
        }
        for (const PipelineField &field : fields) {
            auto *item = new QTreeWidgetItem(top, {field.name});
            item->setToolTip(0, QStringLiteral("%1.%2: %3").arg(name, field.name,
                                                                typeCaption(field)));
            // The size before push_back() is the index the new record gets. After a first pipeline
            // with 3 fields, the next field gets 3. The two lines must stay in this order, and
            // m_entries must not be reordered afterwards.
            item->setData(0, kEntryRole, int(m_entries.size()));
            m_entries.push_back({name, field});
        }
    }
    expandAll();
}

std::optional<FieldList::Entry> FieldList::entry(const QModelIndex &index) const
{
    // An invalid index also gives an invalid value here, so callers need not test it first.
    const QVariant value = index.data(kEntryRole);
    if (!value.isValid())
        return std::nullopt;
    return m_entries[size_t(value.toInt())];
}

// Compares the shown texts without regard to case, so "os" and "total" find OS.TOTAL. Item texts
// must therefore stay bare names. Gives null when the pipeline or the field is not in the tree.
QTreeWidgetItem *FieldList::item(const QString &pipeline, const QString &field) const
{
    for (int p = 0; p < topLevelItemCount(); ++p) {
        QTreeWidgetItem *top = topLevelItem(p);
        if (top->text(0).compare(pipeline, Qt::CaseInsensitive) != 0)
            continue;
        for (int f = 0; f < top->childCount(); ++f) {
            if (top->child(f)->text(0).compare(field, Qt::CaseInsensitive) == 0)
                return top->child(f);
        }
    }
    return nullptr;
}

} // namespace report
