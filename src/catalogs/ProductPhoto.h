#pragma once

#include <QImage>
#include <QVariant>

namespace fb { class Transaction; }

/// The product's picture from FOTOPRODUTO; a null image when it has none or
/// the stored bytes are no picture.
QImage loadProductPhoto(fb::Transaction &transaction, const QVariant &codProduto);
