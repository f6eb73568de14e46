/*
 * Holds the texts for two clashes between workstations over one order: while the other has not
 * saved, the user may wait and save again; once it is invoiced, only cancelling and reopening is
 * offered.
 */
#include "data/DeskConflicts.h"

QString orderInUseText()
{
    return QString::fromUtf8("Esta O.S. está sendo alterada em outra estação de trabalho, que "
                             "ainda não gravou. O que você digitou continua aqui: espere a "
                             "outra estação gravar e grave de novo, ou cancele para ler a O.S. "
                             "como ela está.");
}

QString orderClosedElsewhereText()
{
    return QString::fromUtf8("Esta O.S. já foi faturada em outra estação de trabalho. Cancele e "
                             "abra a O.S. de novo para ver o faturamento.");
}
