#pragma once

#include <QList>
#include <QString>

namespace data { class Dataset; }

/// What a catalog entry and the module settings row must hold before they are
/// written. The data modules run these before every post, so a dialog, an
/// input box or any other way of saving gets the same refusal.
namespace entryrules {

/// True for an empty text or one of blanks only (a null value reads as empty).
bool isBlank(const QString &text);

inline const QString DescriptionMissing = QStringLiteral("Informe a descrição.");

/// Throws fb::Error(DescriptionMissing) when the record's DESCRICAO is blank.
void requireDescription(const data::Dataset &dataset);

/// One of the shop's own words in the settings row.
struct ShopTerm
{
    QString column; ///< EQUIPAMENTO
    QString label;  ///< "Equipamento", as the settings dialog shows it
};

/// EQUIPAMENTO, MARCA, MODELO and NRSERIE with their labels, in the dialog's order.
const QList<ShopTerm> &shopTerms();

/// "Informe o termo "Modelo"."
QString termMissing(const QString &label);

/// Throws fb::Error(termMissing(...)) for the first blank term of the
/// settings row: an empty term leaves a blank menu item and blank labels.
void requireShopTerms(const data::Dataset &conf);

} // namespace entryrules
