#pragma once

#include "BulkStatements.h"

#include <QString>

namespace fb { class Attachment; }

namespace dbscript {

class BulkTexts;

/// The customers a bulk run added: codes first .. last, and their addresses,
/// one each in the same order (customer first + k lives at firstAddress + k).
struct BulkCustomers
{
    int first = 0;
    int last = 0;
    int firstAddress = 0;
};

/// The products a bulk run added: codes first .. last.
struct BulkProducts
{
    int first = 0;
    int last = 0;
};

/// Adds \a count customers: people with a CPF and companies with a CNPJ (valid
/// check digits), register data, an address and a phone each, some an e-mail.
BulkCustomers insertBulkCustomers(fb::Attachment &attachment, BulkTexts &texts, int count,
                                  const BulkProgress &progress);

/// Adds \a count products with EAN-13 bar codes, stock, and for some the
/// commercial details or a box unit.
BulkProducts insertBulkProducts(fb::Attachment &attachment, BulkTexts &texts, int count,
                                const BulkProgress &progress);

/// Adds \a count orders over the customers and products, spread over five
/// years up to today: lines, labour, technicians, most with a description;
/// nine in ten closed as a closing leaves them (stock written off, movement,
/// customer, money summary, account, cash, card, installments or cheques,
/// cash-register entries). The DESCRICAOOS trigger must be inactive: the
/// descriptions' trigrams are written from those of their texts.
void insertBulkOrders(fb::Attachment &attachment, BulkTexts &texts, qint64 count,
                      const BulkCustomers &customers, const BulkProducts &products,
                      const BulkProgress &progress);

} // namespace dbscript
