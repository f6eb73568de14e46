#pragma once

#include "platform/fb/Attachment.h"

#include <QString>

namespace sys { class IniFile; }

/// The connection data of the suite's INI file, section "Dados".
struct ConnectionSettings
{
    QString mode;              ///< "MODO": read, not used for the path
    QString ip;                ///< "IP": the server address with ":", or empty
    QString drive;             ///< "UNIDADE": "C:\" on Windows servers
    QString scrambledPassword; ///< "SENHA", as stored
    QString serverType;        ///< "TIPOSERVIDOR": "W", "L" or anything else
    QString dir;               ///< "DIR": the installation folder on the server
    QString user;              ///< "USUARIO": the database login, SYSDBA when empty
};

/// Reads the seven keys, each with an empty default.
ConnectionSettings readConnectionSettings(const sys::IniFile &ini);

/// The path the connection takes when the server type is neither "W" nor "L":
/// $DORVANE_DESIGN_DB when set, else "H:\Velmaro\Dados\VELMARO.GDB".
QString designTimeDatabasePath();

/// "W": IP + UNIDADE + DIR + "\Dados\Velmaro.GDB"; "L": IP + DIR +
/// "/velmaro/dados/velmaro.gdb"; other types: designTimePath. Plain
/// concatenation: nothing is added or removed between the parts. An "L" path
/// with an empty IP is a local file, opened by the embedded engine.
QString databasePath(const ConnectionSettings &settings, const QString &designTimePath);

/// The user of "USUARIO" (SYSDBA when empty) with the unscrambled password, on
/// databasePath().
fb::ConnectParams connectParams(const ConnectionSettings &settings,
                                const QString &designTimePath);

/// What a failed connection tells the user: the database it tried, the INI
/// file it read, why the path is the default one when it is, and then the
/// engine's own text. Very long texts are shortened; the password never shows.
QString connectionFailureText(const QString &iniPath, const ConnectionSettings &settings,
                              const QString &database, const QString &engineText);

/// What the installation dialog collected.
struct InstallationChoices
{
    QString mode;        ///< "CLIENTE" or "SERVIDOR"
    QString address;     ///< server address, possibly empty
    QString driveLetter; ///< "A".."Z"
    QString password;    ///< in clear; scrambled when written
    bool linuxServer = false;
    QString directory;
};

/// The password the installation dialog starts with:
/// $DORVANE_DEFAULT_DB_PASSWORD when set, else the engine's usual default.
QString defaultDatabasePassword();

/// Why the installation cannot keep a password (a character the file cannot
/// hold once scrambled), without naming the character.
QString passwordRefusal();

/// Writes "MODO", "IP", "UNIDADE", "SENHA", "TIPOSERVIDOR" and "DIR" into
/// section "DADOS", in that order. "IP" is the address and ":" in mode
/// "CLIENTE" (empty for an empty address); mode "SERVIDOR" writes an empty
/// "IP" for an empty address and leaves the key as it was otherwise. Throws
/// sys::FileError, having written nothing, when a value cannot be kept.
void writeInstallation(sys::IniFile &ini, const InstallationChoices &choices);

/// Writes "USUARIO" into section "DADOS": a shop whose server has a login of
/// its own in place of SYSDBA. Throws sys::FileError.
void writeDatabaseUser(sys::IniFile &ini, const QString &user);
