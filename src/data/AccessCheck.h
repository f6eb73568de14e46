#pragma once

#include <QString>
#include <QVariant>

/// The refusal shown when the current user may not do an action on a table:
/// action and table as the caller wrote them, two blanks before each "(".
QString accessDeniedMessage(const QString &acao, const QString &tabela);

/// A PERMITIDO of SPVERIFICAACESSO allows unless it is "N".
bool accessAllowed(const QVariant &permitido);

/// The columns the logged-user list may be filtered by; the column name joins
/// the statement, so only these fixed names are taken.
bool isUserFilterColumn(const QString &column);
