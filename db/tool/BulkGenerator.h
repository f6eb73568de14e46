#pragma once

#include <QString>

#include <functional>

namespace fb { class Attachment; }

namespace dbscript {

/// How large a generated shop is.
struct BulkSize
{
    qint64 orders = 0;
    int customers = 0;
    int products = 0;

    /// A shop of the usual proportions: one customer per ten orders and one
    /// product per twenty.
    static BulkSize forOrders(qint64 orders);
};

/// Fills a database that holds the schema and the demo shop with a large,
/// realistic history: customers with valid CPF/CNPJ, addresses and contacts,
/// products with EAN-13 codes and stock, and orders with their lines and
/// descriptions, nine in ten of them closed and billed as a closing leaves
/// them (see insertBulkOrders).
///
/// The rows are written by loops inside the engine, one transaction per
/// chunk, with the secondary indexes switched off until the end.
class BulkGenerator
{
public:
    BulkGenerator(fb::Attachment &attachment, const BulkSize &size);

    void setProgress(std::function<void(const QString &)> progress);
    void run();

private:
    void report(const QString &step) const;
    void setIndexesActive(bool active);
    void setDescriptionTriggerActive(bool active);

    fb::Attachment &m_attachment;
    BulkSize m_size;
    std::function<void(const QString &)> m_progress;
};

} // namespace dbscript
