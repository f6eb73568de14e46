/*
 * Gives each kind of band its defaults, its rank in the template and its Portuguese caption.
 */
#include "platform/report/model/Band.h"

namespace report {

Band defaultBand(BandKind kind)
{
    Band band;
    band.kind = kind;
    // Only these headers start with keepWithNext and repeat set. As the template file writes only
    // what differs from the defaults, changing them here changes what a file that leaves them out
    // means.
    const bool header = kind == BandKind::GroupHeader || kind == BandKind::SubDetailHeader;
    band.keepWithNext = header;
    band.repeat = header;
    return band;
}

int bandOrder(BandKind kind)
{
    // The rank is the enumerator's position, so reordering BandKind reorders the bands.
    return static_cast<int>(kind);
}

QString bandCaption(BandKind kind)
{
    switch (kind) {
    case BandKind::Title:
        return QStringLiteral("Título");
    case BandKind::PageHeader:
        return QStringLiteral("Cabeçalho de página");
    case BandKind::ColumnHeader:
        return QStringLiteral("Cabeçalho de colunas");
    case BandKind::GroupHeader:
        return QStringLiteral("Cabeçalho de grupo");
    case BandKind::Detail:
        return QStringLiteral("Detalhe");
    case BandKind::SubDetailHeader:
        return QStringLiteral("Cabeçalho de sub-detalhe");
    case BandKind::SubDetail:
        return QStringLiteral("Sub-detalhe");
    case BandKind::SubDetailFooter:
        return QStringLiteral("Rodapé de sub-detalhe");
    case BandKind::TearOff:
        return QStringLiteral("Canhoto destacável");
    case BandKind::GroupFooter:
        return QStringLiteral("Rodapé de grupo");
    case BandKind::Summary:
        return QStringLiteral("Resumo");
    case BandKind::PageFooter:
        return QStringLiteral("Rodapé de página");
    }
    // Reached only by a value outside the enumerators, which gets an empty caption.
    return {};
}

} // namespace report
