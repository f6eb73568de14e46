#pragma once

#include "platform/report/document/DisplayList.h"

#include <QByteArray>
#include <QSizeF>

#include <memory>
#include <vector>

class QTemporaryFile;

namespace report {

/// The finished pages of a document, each written down compactly once it is
/// laid out: the first ones in memory, those past \a memoryBudget bytes in a
/// temporary file, so a long report's memory does not grow with its pages.
/// Reading a page back is safe from several threads at once (the PDF is
/// painted in parts at the same time).
class PageStore
{
public:
    static constexpr qint64 kMemoryBudget = 4 * 1024 * 1024;

    explicit PageStore(qint64 memoryBudget = kMemoryBudget);
    ~PageStore();
    PageStore(const PageStore &) = delete;
    PageStore &operator=(const PageStore &) = delete;

    /// Throws ReportError when the temporary file cannot be written.
    void append(const Page &page);
    int count() const { return int(m_entries.size()); }
    QSizeF size(int index) const { return m_entries[size_t(index)].size; }
    /// Throws ReportError when the temporary file cannot be read.
    Page read(int index) const;
    /// Bytes held in memory (for benchmarks and tests).
    qint64 memoryBytes() const { return m_memory.size(); }

private:
    struct Entry
    {
        qint64 offset = 0;
        qint64 length = 0;
        bool inFile = false;
        QSizeF size;
    };

    qint64 m_memoryBudget;
    std::vector<Entry> m_entries;
    QByteArray m_memory;
    std::unique_ptr<QTemporaryFile> m_file;
    qint64 m_fileLength = 0;
};

} // namespace report
