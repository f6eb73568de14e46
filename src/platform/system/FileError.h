#pragma once

#include <QString>

#include <stdexcept>

namespace sys {

/// A file that could not be read or written; what() is a Portuguese text
/// naming the file.
class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

/// The reason behind a system error number, in Portuguese for the usual ones.
QString systemErrorText(int error);

} // namespace sys
