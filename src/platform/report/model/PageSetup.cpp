/*
 * Works out the sheet size in millimetres from the paper kind and orientation.
 */
#include "platform/report/model/PageSetup.h"

namespace report {

QSizeF PageSetup::pageSize() const
{
    QSizeF size;
    switch (paper) {
    case Paper::A4:
        size = QSizeF(210.0, 297.0);
        break;
    case Paper::Continuous:
        size = QSizeF(240.0, 280.0);
        break;
    case Paper::Ledger:
        // Returns before the orientation step: transposed, the always-wide form would become 279.4
        // x 381.
        return QSizeF(381.0, 279.4);
    case Paper::LabelSheet:
    case Paper::Custom:
        size = QSizeF(width, height);
        break;
    }
    return orientation == Orientation::Landscape ? size.transposed() : size;
}

} // namespace report
