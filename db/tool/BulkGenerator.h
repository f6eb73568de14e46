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
/// realistic history: customers with valid CPF/CNPJ, products with EAN-13
/// codes and stock, and orders with three lines each, nine in ten of them
/// closed and billed (movement, account, payment, cash-register entry).
///
/// Customers and products go through prepared inserts; orders are written
/// by EXECUTE BLOCK loops inside the engine, one transaction per chunk,
/// with the secondary indexes switched off until the end.
class BulkGenerator
{
public:
    BulkGenerator(fb::Attachment &attachment, const BulkSize &size);

    void setProgress(std::function<void(const QString &)> progress);
    void run();

private:
    void report(const QString &step) const;
    void setIndexesActive(bool active);
    void insertCustomers();
    void insertProducts();
    void insertOrders();

    fb::Attachment &m_attachment;
    BulkSize m_size;
    std::function<void(const QString &)> m_progress;
    int m_firstCustomer = 0;
    int m_lastCustomer = 0;
    int m_firstProduct = 0;
    int m_lastProduct = 0;
};

} // namespace dbscript
