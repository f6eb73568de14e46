/*
 * Turns encoded picture bytes or file paths into image indexes of the report document, decoding
 * one combination of content, box size and fit once. A path is looked up in m_files first; on a
 * miss the bytes read from it go through the same decode() as blob bytes, so a file and a blob
 * with equal bytes share one image when box and fit agree. Failures are stored like results, with
 * the index left at -1 and a problem text, so a missing or broken picture is tried once and then
 * gives the same text again.
 */
#include "platform/report/layout/PictureCache.h"

#include "platform/report/document/ReportDocument.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace report {

namespace {

// A box of 40 x 20.5 mm gives "40x20.5k" with the aspect kept and "40x20.5s" without, so the same
// picture in another box or fit is a separate entry.
QString sizeKey(const QSizeF &box, bool keepAspect)
{
    return QStringLiteral("%1x%2%3")
            .arg(box.width())
            .arg(box.height())
            .arg(keepAspect ? QLatin1Char('k') : QLatin1Char('s'));
}

} // namespace

bool readPictureFile(const QString &path, QByteArray *bytes, QString *problem)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.exists()) {
        *problem = QStringLiteral("Imagem não encontrada: %1").arg(name);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("Imagem ilegível: %1 (%2)").arg(name, file.errorString());
        return false;
    }
    *bytes = file.readAll();
    return true;
}

PictureCache::PictureCache(ReportDocument &document)
    : m_document(document)
{}

// A box of 50.8 x 25.4 mm needs 600 x 300 pixels. A 3000 x 2000 photo is then kept at 450 x 300
// with its aspect, or at 600 x 300 without.
QSize PictureCache::keptSize(const QSize &pixels, const QSizeF &box, bool keepAspect)
{
    const QSize needed(std::max(1, int(std::ceil(box.width() / 25.4 * kDpi))),
                       std::max(1, int(std::ceil(box.height() / 25.4 * kDpi))));
    if (!keepAspect)
        return pixels.boundedTo(needed);
    if (pixels.width() <= needed.width() && pixels.height() <= needed.height())
        return pixels;
    // A very flat picture would lose a side to rounding: 10000 x 1 fitted into 600 x 300 gives a
    // height of 0, raised here to 1.
    return pixels.scaled(needed, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QByteArray PictureCache::contentKey(const QByteArray &bytes)
{
    // Comparing addresses is enough because m_lastBytes shares the buffer and keeps it alive, so
    // its address cannot be reused for other content.
    if (bytes.constData() == m_lastBytes.constData() && bytes.size() == m_lastBytes.size())
        return m_lastKey;
    m_lastBytes = bytes;
    m_lastKey = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    return m_lastKey;
}

PictureCache::Picture PictureCache::fromBytes(const QByteArray &bytes, const QSizeF &box,
                                              bool keepAspect)
{
    if (bytes.isEmpty())
        return {};
    return decode(bytes, contentKey(bytes), box, keepAspect);
}

PictureCache::Picture PictureCache::fromFile(const QString &path, const QSizeF &box,
                                             bool keepAspect)
{
    const QString key = path + QLatin1Char('|') + sizeKey(box, keepAspect);
    const auto known = m_files.constFind(key);
    if (known != m_files.constEnd())
        return *known;
    Picture picture;
    QByteArray bytes;
    if (readPictureFile(path, &bytes, &picture.problem)) {
        // Hashed directly, since contentKey() would replace the remembered blob with the bytes of
        // this file.
        picture = decode(bytes, QCryptographicHash::hash(bytes, QCryptographicHash::Sha1), box,
                         keepAspect);
    }
    m_files.insert(key, picture);
    return picture;
}

PictureCache::Picture PictureCache::decode(const QByteArray &bytes, const QByteArray &content,
                                           const QSizeF &box, bool keepAspect)
{
    const QByteArray key = content + sizeKey(box, keepAspect).toLatin1();
    const auto known = m_pictures.constFind(key);
    if (known != m_pictures.constEnd())
        return *known;

    Picture picture;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize pixels = reader.size();
    if (!reader.canRead() || !pixels.isValid()) {
        picture.problem = QStringLiteral("Imagem em formato desconhecido ou danificada");
    } else {
        // Read scaled: a format that can (JPEG) never holds the whole
        // picture; the others are scaled once, right after reading.
        reader.setScaledSize(keptSize(pixels, box, keepAspect));
        const QImage image = reader.read();
        // Size is blamed only when the unscaled picture at 4 bytes a pixel exceeds the reader's
        // limit, given in megabytes. The qint64 casts keep the product from overflowing an int.
        if (!image.isNull()) {
            picture.image = m_document.addImage(image);
        } else if (reader.error() == QImageReader::InvalidDataError
                   && qint64(pixels.width()) * pixels.height() * 4
                              > qint64(QImageReader::allocationLimit()) * 1024 * 1024) {
            picture.problem = QStringLiteral("Imagem grande demais para imprimir (%1 × %2 pixels)")
                                      .arg(pixels.width())
                                      .arg(pixels.height());
        } else {
            picture.problem = QStringLiteral("Imagem danificada (%1)").arg(reader.errorString());
        }
    }
    m_pictures.insert(key, picture);
    return picture;
}

} // namespace report
