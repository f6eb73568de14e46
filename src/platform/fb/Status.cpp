#include "platform/fb/Status.h"

#include "platform/fb/EngineRoot.h"

#include <ibase.h>

#include <QString>

namespace fb {

Firebird::IMaster *master()
{
    // The engine reads its root once, when the library starts: name it first.
    static Firebird::IMaster *const instance = [] {
        EngineRoot::forProcess();
        return Firebird::fb_get_master_interface();
    }();
    return instance;
}

Firebird::IUtil *util()
{
    return master()->getUtilInterface();
}

QString concurrentChangeText()
{
    return QString::fromUtf8("Estes dados estão sendo alterados em outra estação de trabalho, "
                             "que ainda não gravou o que fez. O que você digitou continua "
                             "aqui: espere a outra estação gravar ou cancelar e tente de novo.");
}

Error errorFromStatus(const Firebird::IStatus *status)
{
    char buffer[2048];
    const unsigned length = util()->formatStatus(buffer, sizeof buffer,
                                                 const_cast<Firebird::IStatus *>(status));
    QString text = QString::fromUtf8(buffer, int(length)).trimmed();
    const ISC_STATUS *vector = const_cast<Firebird::IStatus *>(status)->getErrors();
    const long gds = (vector && vector[0] == isc_arg_gds) ? long(vector[1]) : 0;
    const int sqlCode = vector ? int(isc_sqlcode(vector)) : 0;
    const Error error(text, sqlCode, gds);
    // The engine's words alone do not tell a clerk that another desk is at work
    // on the same record, nor that trying again later is all it takes.
    if (error.isConcurrentChange())
        return error.explained(concurrentChangeText());
    return error;
}

} // namespace fb
