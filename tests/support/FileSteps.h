#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

/// The file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString &path);
/// Writes the bytes as they are (a failed write fails the test).
void writeFile(const QString &path, const QByteArray &bytes);
/// The file's mode, owner and inode as the system keeps them.
struct stat fileStatus(const QString &path);
