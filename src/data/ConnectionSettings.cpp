/*
 * Moves the connection data between the INI file and the database layer. Reading fills a
 * ConnectionSettings, from which databasePath() picks the path by server type and connectParams()
 * adds the login and the unscrambled password. When the connection fails, connectionFailureText()
 * explains it from the same settings. In the other direction, writeInstallation() stores the
 * choices in the form databasePath() later joins, colon and backslash included, and checks them
 * all before writing.
 */
#include "ConnectionSettings.h"

#include "platform/data/TypedText.h"
#include "platform/system/FileError.h"
#include "platform/system/IniFile.h"
#include "platform/system/Scramble.h"

#include <QDir>

namespace {

// The two spellings differ only in case, so reading finds what was written only if IniFile ignores
// case in section names.
const QString kReadSection = QStringLiteral("Dados");
const QString kWriteSection = QStringLiteral("DADOS");

/// An installation setting: the environment variable when set and not empty.
QString environmentOr(const char *variable, const QString &fallback)
{
    // An unset variable comes back as an empty string too, so one test covers both cases.
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? fallback : value;
}

/// Why the path is the default one, or empty when the INI chose it.
QString defaultPathReason(const QString &serverType)
{
    // These are the two types for which databasePath() builds a path from the INI; keep both lists
    // in step.
    if (serverType == QLatin1String("W") || serverType == QLatin1String("L"))
        return {};
    // A missing key and an empty one both read as empty, and both get the first text. The odd
    // value in the second is cut, as it comes from a file anyone may have edited.
    const QString reason = serverType.isEmpty()
        ? QStringLiteral("\"TIPOSERVIDOR\" não está na seção [Dados]")
        : QStringLiteral("\"TIPOSERVIDOR\" vale \"%1\", e não \"W\" nem \"L\"")
              .arg(data::shortened(serverType, 20));
    return reason + QStringLiteral(": foi usado o caminho padrão.");
}

/// The password is kept scrambled, one byte per character: a character outside
/// Latin-1, or one that scrambles into a line break or a zero byte, cannot be.
bool passwordFits(const QString &password)
{
    // This runs before toLatin1(), which cannot represent characters above 0xFF and would scramble
    // something other than the password.
    for (const QChar c : password) {
        if (c.unicode() > 0xFF)
            return false;
    }
    // The scrambled bytes are tested, not the typed ones: a line break would split the INI line,
    // and an ordinary character can scramble into one.
    const QByteArray scrambled = sys::scramble(password.toLatin1());
    return !scrambled.contains('\0') && !scrambled.contains('\n') && !scrambled.contains('\r');
}

} // namespace

QString passwordRefusal()
{
    // The character itself is not named: it is part of the password.
    return QStringLiteral("A senha contém um caractere que o arquivo de configuração não pode "
                          "guardar; escolha outra senha.");
}

ConnectionSettings readConnectionSettings(const sys::IniFile &ini)
{
    ConnectionSettings settings;
    settings.mode = ini.readString(kReadSection, QStringLiteral("MODO"));
    settings.ip = ini.readString(kReadSection, QStringLiteral("IP"));
    settings.drive = ini.readString(kReadSection, QStringLiteral("UNIDADE"));
    settings.scrambledPassword = ini.readString(kReadSection, QStringLiteral("SENHA"));
    settings.serverType = ini.readString(kReadSection, QStringLiteral("TIPOSERVIDOR"));
    settings.dir = ini.readString(kReadSection, QStringLiteral("DIR"));
    settings.user = ini.readString(kReadSection, QStringLiteral("USUARIO"));
    return settings;
}

QString designTimeDatabasePath()
{
    return environmentOr("DORVANE_DESIGN_DB", QStringLiteral("H:\\Velmaro\\Dados\\VELMARO.GDB"));
}

// The parts must bring their own separators. For "W", IP "srv:", UNIDADE "C:\" and DIR "Loja" give
// "srv:C:\Loja\Dados\Velmaro.GDB"; with an empty IP the path starts at the drive.
QString databasePath(const ConnectionSettings &settings, const QString &designTimePath)
{
    if (settings.serverType == QLatin1String("W")) {
        return settings.ip + settings.drive + settings.dir
               + QStringLiteral("\\Dados\\Velmaro.GDB");
    }
    // UNIDADE is left out here, as a Linux path has no drive letter. IP "srv:" and DIR "/opt" give
    // "srv:/opt/velmaro/dados/velmaro.gdb".
    if (settings.serverType == QLatin1String("L"))
        return settings.ip + settings.dir + QStringLiteral("/velmaro/dados/velmaro.gdb");
    return designTimePath;
}

fb::ConnectParams connectParams(const ConnectionSettings &settings,
                                const QString &designTimePath)
{
    fb::ConnectParams params;
    params.database = databasePath(settings, designTimePath);
    params.user = settings.user.isEmpty() ? QStringLiteral("SYSDBA") : settings.user;
    params.password = sys::unscramble(settings.scrambledPassword);
    return params;
}

QString connectionFailureText(const QString &iniPath, const ConnectionSettings &settings,
                              const QString &database, const QString &engineText)
{
    // The engine names the file too: shortened the same way, so no line runs
    // off the box.
    const QString shownDatabase = data::shortened(database, 100);
    // The full path is replaced before the engine text is itself cut, while it can still be found
    // whole. An empty path is skipped because replacing an empty string would insert text between
    // all the characters. The replacement works on a copy, as replace() changes its string in
    // place.
    const QString engine = database.isEmpty()
        ? engineText
        : QString(engineText).replace(database, shownDatabase);
    QStringList lines{QStringLiteral("Não foi possível abrir o banco de dados."),
                      QStringLiteral("Banco de dados: %1").arg(shownDatabase),
                      QStringLiteral("Arquivo de configuração: %1")
                          .arg(QDir::toNativeSeparators(iniPath))};
    const QString reason = defaultPathReason(settings.serverType);
    if (!reason.isEmpty())
        lines << reason;
    lines << QString() << QStringLiteral("Mensagem do banco de dados: %1")
                              .arg(data::shortened(engine, 1000));
    return lines.join(QLatin1Char('\n'));
}

QString defaultDatabasePassword()
{
    return environmentOr("DORVANE_DEFAULT_DB_PASSWORD", QStringLiteral("masterkey"));
}

void writeInstallation(sys::IniFile &ini, const InstallationChoices &choices)
{
    // The list only collects pairs; nothing reaches the file until the last loop, and its order is
    // the order of writing.
    QList<std::pair<QString, QString>> keys{{QStringLiteral("MODO"), choices.mode}};
    // For mode "CLIENTE", address "srv" is stored as "srv:", with the colon databasePath() expects
    // to find. An address in another mode adds no "IP" pair, so the key in the file is not
    // touched.
    if (choices.address.isEmpty())
        keys.append({QStringLiteral("IP"), QString()});
    else if (choices.mode == QLatin1String("CLIENTE"))
        keys.append({QStringLiteral("IP"), choices.address + QLatin1Char(':')});
    // Letter "C" becomes "C:\", ready to be joined to DIR.
    keys.append({QStringLiteral("UNIDADE"), choices.driveLetter + QStringLiteral(":\\")});
    keys.append({QStringLiteral("SENHA"), sys::scramble(choices.password)});
    keys.append({QStringLiteral("TIPOSERVIDOR"),
                 choices.linuxServer ? QStringLiteral("L") : QStringLiteral("W")});
    keys.append({QStringLiteral("DIR"), choices.directory});

    // Every value is judged before the first is written: a refused one leaves
    // the file as it was, not half installed.
    if (!passwordFits(choices.password))
        throw sys::FileError(passwordRefusal());
    for (const auto &[key, value] : std::as_const(keys)) {
        if (const QString refusal = ini.valueRefusal(key, value); !refusal.isEmpty())
            throw sys::FileError(refusal);
    }
    for (const auto &[key, value] : std::as_const(keys))
        ini.writeString(kWriteSection, key, value);
}

// USUARIO has its own writer: writeInstallation() does not touch the key, so a login stored here
// survives a new installation.
void writeDatabaseUser(sys::IniFile &ini, const QString &user)
{
    if (const QString refusal = ini.valueRefusal(QStringLiteral("USUARIO"), user);
        !refusal.isEmpty())
        throw sys::FileError(refusal);
    ini.writeString(kWriteSection, QStringLiteral("USUARIO"), user);
}
