#pragma once

#include <QString>

/// The form USUARIOS.SENHA keeps: each character's 8-bit code plus the user's
/// code, modulo 256 (Latin-1, one character per byte).
QString storedPasswordForm(const QString &text, int codUsuario);

/// True when typed, brought to the stored form with codUsuario, equals stored.
/// A typed character outside Latin-1 never matches.
bool passwordMatches(const QString &typed, int codUsuario, const QString &stored);

/// The login dialog is needed only when the workstation's row exists with
/// ONLINE "N" and there is at least one user.
bool loginRequired(bool workstationFound, const QString &online, int userCount);
