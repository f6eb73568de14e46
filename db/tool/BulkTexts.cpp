/*
 * Keeps word lists in two working tables and writes the SQL fragments that pick from them. The
 * constructor creates the tables, so they must not exist yet. readTrigrams() belongs after the
 * last add() and runs once, since it covers the texts present then and would insert their rows
 * again. No destructor calls drop(); the owner must.
 */
#include "BulkTexts.h"

#include "BulkStatements.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"

namespace dbscript {

BulkTexts::BulkTexts(fb::Attachment &attachment)
    : m_attachment(attachment)
{
    runDefinition(m_attachment, QStringLiteral(
        "CREATE TABLE BULKTEXTOS (CODTEXTO INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(250))"));
    runDefinition(m_attachment, QStringLiteral(
        "CREATE TABLE BULKTRIGRAMAS (CODTEXTO INTEGER NOT NULL, TRIGRAMA VARCHAR(3) NOT NULL)"));
    runDefinition(m_attachment, QStringLiteral(
        "CREATE INDEX BULKTRIGRAMAS_TEXTO ON BULKTRIGRAMAS (CODTEXTO)"));
}

BulkTexts::List BulkTexts::add(const Vocabulary &texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return add(list);
}

BulkTexts::List BulkTexts::add(const QStringList &texts)
{
    fb::Transaction transaction(m_attachment);
    transaction.start();
    fb::Statement insert(transaction, QStringLiteral(
        "INSERT INTO BULKTEXTOS (CODTEXTO, TEXTO) VALUES (:CODTEXTO, :TEXTO)"));
    // The range is known before the inserts because codes run on without gaps: three texts added
    // first get 1 to 3, and the next list starts at 4.
    const List list{m_next, int(texts.size())};
    for (const QString &text : texts) {
        insert.setParam(QStringLiteral("CODTEXTO"), m_next++);
        insert.setParam(QStringLiteral("TEXTO"), text);
        insert.execute();
    }
    transaction.commit();
    return list;
}

void BulkTexts::readTrigrams()
{
    fb::Transaction transaction(m_attachment);
    transaction.start();
    fb::execute(transaction, QStringLiteral(
        "INSERT INTO BULKTRIGRAMAS (CODTEXTO, TRIGRAMA) "
        "SELECT DISTINCT T.CODTEXTO, G.TRIGRAMA FROM BULKTEXTOS T "
        "CROSS JOIN SPTRIGRAMAS(T.TEXTO) G"));
    transaction.commit();
}

void BulkTexts::drop()
{
    runDefinition(m_attachment, QStringLiteral("DROP TABLE BULKTRIGRAMAS"));
    runDefinition(m_attachment, QStringLiteral("DROP TABLE BULKTEXTOS"));
}

QString BulkTexts::randomCode(const List &list)
{
    // For first 4 and count 3 this yields 4, 5 or 6. The list must not be empty: a count of 0
    // would yield first, a code outside the list.
    return QStringLiteral("(%1 + CAST(FLOOR(RAND() * %2) AS INTEGER))")
        .arg(list.first).arg(list.count);
}

QString BulkTexts::text(const QString &codeVariable)
{
    return QStringLiteral("(SELECT TEXTO FROM BULKTEXTOS WHERE CODTEXTO = :%1)")
        .arg(codeVariable);
}

QString BulkTexts::pick(const List &list, const QString &variable, const QString &codeVariable)
{
    return QStringLiteral("%1 = %2;\n%3 = %4;\n")
        .arg(codeVariable, randomCode(list), variable, text(codeVariable));
}

} // namespace dbscript
