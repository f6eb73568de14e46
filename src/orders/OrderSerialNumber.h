#pragma once

#include <QString>
#include <QVariant>

/// The serial number an order may take when the equipment has none of its
/// own: the codes of equipment, brand, model and order joined in that order,
/// padded with zeros on the left to eight characters; a longer join is kept
/// whole. A code not chosen yet adds nothing.
QString orderSerialNumber(const QVariant &codEquipamento, const QVariant &codMarca,
                          const QVariant &codModelo, const QVariant &codOs);
