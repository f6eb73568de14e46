#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QPixmap>

namespace report {

class ReportDocument;

/// The page list of the preview: one row per page, its thumbnail drawn the
/// first time the list shows it, so a long report opens at once.
class ThumbnailModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int kWidth = 96;

    explicit ThumbnailModel(const ReportDocument &document, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QPixmap thumbnail(int page) const;

    const ReportDocument &m_document;
    mutable QHash<int, QPixmap> m_cache;
};

} // namespace report
