/*
 * Keeps laid-out pages as encoded bytes, in memory up to a budget and beyond it in a temporary
 * file. append() encodes a page and records where its bytes went; read() finds that entry by index
 * and decodes a fresh Page from it. The stream operators and encode() and decode() define the byte
 * layout, so each writer and its reader must name the same fields in the same order. Pages hold
 * only indexes to styles and images, which have to be kept elsewhere.
 */
#include "platform/report/document/PageStore.h"

#include "platform/report/ReportError.h"

#include <QBuffer>
#include <QDataStream>
#include <QTemporaryFile>

#include <unistd.h>

namespace report {

namespace {

// A member added to one of these must be written and read below as well.
static_assert(sizeof(TextRun) == 80);
static_assert(sizeof(LineItem) == 64);
static_assert(sizeof(BoxItem) == 80);
static_assert(sizeof(ImageItem) == 40);
static_assert(sizeof(PolygonItem) == 64);
static_assert(sizeof(BandMark) == 12);
static_assert(sizeof(Page) == 160);

QDataStream &operator<<(QDataStream &out, const TextRun &run)
{
    // Integers are written as qint32 to fix their width. A NaN number survives the trip, so
    // hasNumber() gives the same answer after reading.
    return out << run.box << run.text << qint32(run.style) << qint32(run.align)
               << qint32(run.deferred) << run.number;
}

QDataStream &operator>>(QDataStream &in, TextRun &run)
{
    qint32 style = 0;
    qint32 align = 0;
    qint32 deferred = 0;
    in >> run.box >> run.text >> style >> align >> deferred >> run.number;
    run.style = style;
    run.align = align;
    run.deferred = deferred;
    return in;
}

QDataStream &operator<<(QDataStream &out, const LineItem &line)
{
    return out << line.line << line.color << line.width << qint32(line.pen);
}

QDataStream &operator>>(QDataStream &in, LineItem &line)
{
    qint32 pen = 0;
    in >> line.line >> line.color >> line.width >> pen;
    line.pen = Qt::PenStyle(pen);
    return in;
}

QDataStream &operator<<(QDataStream &out, const BoxItem &box)
{
    return out << box.rect << box.fill << box.border << box.width << qint32(box.pen);
}

QDataStream &operator>>(QDataStream &in, BoxItem &box)
{
    qint32 pen = 0;
    in >> box.rect >> box.fill >> box.border >> box.width >> pen;
    box.pen = Qt::PenStyle(pen);
    return in;
}

QDataStream &operator<<(QDataStream &out, const PolygonItem &polygon)
{
    return out << polygon.points << polygon.fill << polygon.border << polygon.width;
}

QDataStream &operator>>(QDataStream &in, PolygonItem &polygon)
{
    return in >> polygon.points >> polygon.fill >> polygon.border >> polygon.width;
}

QDataStream &operator<<(QDataStream &out, const ImageItem &image)
{
    return out << image.rect << qint32(image.image) << image.keepAspect;
}

QDataStream &operator>>(QDataStream &in, ImageItem &image)
{
    qint32 index = 0;
    in >> image.rect >> index >> image.keepAspect;
    image.image = index;
    return in;
}

QDataStream &operator<<(QDataStream &out, const BandMark &mark)
{
    return out << qint32(mark.kind) << qint32(mark.firstText) << qint32(mark.textCount);
}

QDataStream &operator>>(QDataStream &in, BandMark &mark)
{
    qint32 kind = 0;
    qint32 first = 0;
    qint32 count = 0;
    in >> kind >> first >> count;
    mark = {kind, first, count};
    return in;
}

template<typename T>
void writeAll(QDataStream &out, const std::vector<T> &items)
{
    // The count goes first so that readAll() can size the vector before filling it; an empty
    // vector takes just these four bytes.
    out << quint32(items.size());
    for (const T &item : items)
        out << item;
}

template<typename T>
void readAll(QDataStream &in, std::vector<T> &items)
{
    quint32 count = 0;
    in >> count;
    items.resize(count);
    for (T &item : items)
        in >> item;
}

QByteArray encode(const Page &page)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // decode() must set the same version, as the encoding of Qt types such as QColor and QString
    // can depend on it.
    out.setVersion(QDataStream::Qt_6_4);
    out << page.size;
    writeAll(out, page.items.boxes);
    writeAll(out, page.items.polygons);
    writeAll(out, page.items.images);
    writeAll(out, page.items.lines);
    writeAll(out, page.items.texts);
    writeAll(out, page.bands);
    return bytes;
}

Page decode(const QByteArray &bytes)
{
    Page page;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    in >> page.size;
    readAll(in, page.items.boxes);
    readAll(in, page.items.polygons);
    readAll(in, page.items.images);
    readAll(in, page.items.lines);
    readAll(in, page.items.texts);
    readAll(in, page.bands);
    return page;
}

ReportError storeError()
{
    return ReportError(QStringLiteral("Não foi possível guardar as páginas do relatório num "
                                      "arquivo temporário (o disco está cheio?)."));
}

} // namespace

PageStore::PageStore(qint64 memoryBudget)
    : m_memoryBudget(memoryBudget)
{}

// Destroying the QTemporaryFile also removes it from the disk.
PageStore::~PageStore() = default;

void PageStore::append(const Page &page)
{
    const QByteArray bytes = encode(page);
    Entry entry;
    entry.length = bytes.size();
    // Kept beside the bytes, so the page size can be known without decoding the page.
    entry.size = page.size;
    // Each page is judged on its own, so later small pages may still go to memory. With a budget
    // of 100 bytes, pages of 60, 50 and 30 go to memory, file and memory.
    if (m_memory.size() + bytes.size() <= m_memoryBudget) {
        entry.offset = m_memory.size();
        m_memory.append(bytes);
    } else {
        if (!m_file) {
            m_file = std::make_unique<QTemporaryFile>();
            if (!m_file->open())
                throw storeError();
        }
        entry.inFile = true;
        entry.offset = m_fileLength;
        // The flush is needed because read() goes to the file descriptor directly and would not
        // see bytes still in Qt's buffer.
        if (m_file->write(bytes) != bytes.size() || !m_file->flush())
            throw storeError();
        m_fileLength += bytes.size();
    }
    // Added last, so a page whose write failed gets no entry; indexes follow the order of the
    // append() calls.
    m_entries.push_back(entry);
}

Page PageStore::read(int index) const
{
    // The index is not checked here; the caller must pass one from 0 to below the number of
    // appended pages.
    const Entry &entry = m_entries[size_t(index)];
    if (!entry.inFile)
        return decode(QByteArray::fromRawData(m_memory.constData() + entry.offset,
                                              entry.length));
    // pread leaves the file's position alone, so parts painted at the same
    // time read their pages without a lock.
    QByteArray bytes(entry.length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < entry.length) {
        // pread may deliver fewer bytes than asked, so the loop continues from where it stopped.
        // Zero means the file ended early and counts as a failure like an error does; otherwise
        // the loop would never finish.
        const ssize_t got = ::pread(m_file->handle(), bytes.data() + done,
                                    size_t(entry.length - done), off_t(entry.offset + done));
        if (got <= 0)
            throw ReportError(QStringLiteral("Não foi possível ler de volta as páginas do "
                                             "relatório do arquivo temporário."));
        done += got;
    }
    return decode(bytes);
}

} // namespace report
