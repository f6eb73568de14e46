#pragma once

#include <QByteArray>
#include <QHash>
#include <QSizeF>
#include <QString>

namespace report {

class ReportDocument;

/// The pictures of one run. Each picture, from a file or a blob field, is
/// decoded once, scaled once to what its box needs at print resolution
/// (read scaled where the format allows, so an 8000 x 8000 photo never
/// lies whole in memory) and added to the document once, however many
/// pages show it. Pictures are told apart by their bytes, so the company
/// logo of every page header is one picture.
class PictureCache
{
public:
    /// Dots per inch a picture is kept at: what a printer shows sharp.
    static constexpr double kDpi = 300.0;

    /// A picture of the document, or why there is none.
    struct Picture
    {
        int image = -1;   ///< index into ReportDocument::images(), -1 for none
        QString problem;  ///< Portuguese, for the element's box; empty when printed
    };

    explicit PictureCache(ReportDocument &document);

    /// The picture encoded in \a bytes, for a box of \a box millimetres.
    /// Empty bytes give no picture and no problem (a product without a photo).
    Picture fromBytes(const QByteArray &bytes, const QSizeF &box, bool keepAspect);
    /// The picture in the file at \a path (read once per run).
    Picture fromFile(const QString &path, const QSizeF &box, bool keepAspect);

    /// The size a picture of \a pixels is kept at for a box of \a box mm:
    /// never larger than the box needs at kDpi, never enlarged.
    static QSize keptSize(const QSize &pixels, const QSizeF &box, bool keepAspect);

private:
    Picture decode(const QByteArray &bytes, const QByteArray &key, const QSizeF &box,
                   bool keepAspect);
    QByteArray contentKey(const QByteArray &bytes);

    ReportDocument &m_document;
    QHash<QByteArray, Picture> m_pictures; ///< by content, size and fit
    QHash<QString, Picture> m_files;       ///< by path, size and fit
    // The blob of the row before: a field read again on every page (a
    // logo) is the same shared bytes, whose key is known already.
    QByteArray m_lastBytes;
    QByteArray m_lastKey;
};

/// Reads a picture file of a template whole. Returns false with the reason
/// (Portuguese) in \a problem when it is missing or cannot be read.
bool readPictureFile(const QString &path, QByteArray *bytes, QString *problem);

} // namespace report
