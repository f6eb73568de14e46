#pragma once

#include "BulkVocabulary.h"

#include <QString>
#include <QStringList>

namespace fb { class Attachment; }

namespace dbscript {

/// The texts a generated shop is made of, held for the build in a table of
/// the database itself (BULKTEXTOS), so the generator's loops inside the
/// engine pick them there; with the trigrams of each text (BULKTRIGRAMAS), so
/// a description made of texts between blanks gets its trigrams without
/// reading it again. drop() takes both tables away.
class BulkTexts
{
public:
    /// One list: the codes first .. first + count - 1.
    struct List
    {
        int first = 0;
        int count = 0;
    };

    explicit BulkTexts(fb::Attachment &attachment);

    List add(const Vocabulary &texts);
    List add(const QStringList &texts);
    /// Reads the trigrams of every text added (SPTRIGRAMAS).
    void readTrigrams();
    void drop();

    /// SQL: the code of a text of \a list chosen at random. RAND() is read
    /// again wherever the expression is, so a statement keeps it in a variable.
    static QString randomCode(const List &list);
    /// SQL: the text of the code in the variable \a codeVariable.
    static QString text(const QString &codeVariable);
    /// PSQL: \a variable takes a text of \a list chosen at random, by way of
    /// the INTEGER variable \a codeVariable.
    static QString pick(const List &list, const QString &variable,
                        const QString &codeVariable = QStringLiteral("T"));

private:
    fb::Attachment &m_attachment;
    int m_next = 1;
};

} // namespace dbscript
