#pragma once

#include "platform/data/DatasetModel.h"

namespace data { class Dataset; }

namespace orders {

/// Gives the browser's list the titles of its columns of SPPESQOS.
void labelOrderListFields(data::Dataset &list);

/// The columns the browser's grid shows until the person arranges them.
QVector<data::GridColumn> orderListDesignColumns();

} // namespace orders
