#include "platform/system/FileError.h"

#include <cerrno>
#include <cstring>

namespace sys {

FileError::FileError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{}

QString systemErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão");
    case ENOENT:
        return QStringLiteral("a pasta ou o arquivo não existe");
    case EISDIR:
        return QStringLiteral("é uma pasta, não um arquivo");
    case EROFS:
        return QStringLiteral("o disco é somente leitura");
    case ENOSPC:
        return QStringLiteral("o disco está cheio");
    case EDQUOT:
        return QStringLiteral("a cota de disco acabou");
    case EIO:
        return QStringLiteral("erro de leitura ou gravação no disco");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace sys
