/*
 * Adds the demo shop's users, workstation row, product photos and logo to a database. loadDemoData
 * runs four insert helpers in a single transaction and commits once at the end, so an exception in
 * one of them leaves before the commit. The pictures are painted in memory and encoded to PNG or
 * JPEG bytes before they are bound as parameters. The rows refer to employees, products and a
 * company by fixed codes, and fillDatabase runs the demo script before calling this.
 */
#include "DemoData.h"

#include "platform/fb/Attachment.h"
#include "platform/fb/Statement.h"
#include "platform/fb/Transaction.h"
#include "platform/system/HostName.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace dbscript {

namespace {

/// The suite's stored password form: each Latin-1 code plus the user's code,
/// modulo 256.
QString storedForm(const QString &password, int codUsuario)
{
    // Characters outside Latin-1 have no code here, so a password has to stay within that set to
    // be stored faithfully.
    const QByteArray latin1 = password.toLatin1();
    QString stored;
    // The cast keeps codes above 127 positive where char is signed. For user 2, 't' (116) becomes
    // 118, which is 'v'; for a user code of 10, a character code of 250 wraps to 260 % 256 = 4.
    for (const char c : latin1)
        stored += QChar((static_cast<unsigned char>(c) + codUsuario) % 256);
    return stored;
}

// Prepares one INSERT and runs it again for each user in the table. The user code is both the
// row's key and the shift given to storedForm, so changing a code also changes the stored
// password.
void insertUsers(fb::Transaction &transaction)
{
    struct User { int code; int employee; const char *login; const char *password; bool full; };
    // Full access for the owner; the others are limited by DIREITOSUSUARIOS.
    const User users[] = {
        {1, 1, "admin", "dorvane", true},
        {2, 2, "juliana", "tec2024", false},
        {3, 4, "balcao", "", false},
    };
    // LIBERA stands twice in the VALUES list, for the two sales permissions, and is bound once by
    // name below; both columns therefore get the same answer.
    fb::Statement insert(transaction,
        QStringLiteral("INSERT INTO USUARIOS (CODUSUARIO, CODFUNCIONARIO, LOGIN, SENHA, "
                       "CODEMPRESA, CODNIVEL, STATUS, LIXEIRA, ACESSOTOTAL, "
                       "LIBERAVENDASEMESTOQUE, LIBERAVENDAPORLIMITE, PESQMOVRESTRITO, "
                       "CLIENTERESTRITO) VALUES (:CODUSUARIO, :CODFUNCIONARIO, :LOGIN, "
                       ":SENHA, 1, :CODNIVEL, 'A', 'N', :ACESSOTOTAL, :LIBERA, :LIBERA, "
                       "'N', 'N')"));
    for (const User &user : users) {
        insert.setParam(QStringLiteral("CODUSUARIO"), user.code);
        insert.setParam(QStringLiteral("CODFUNCIONARIO"), user.employee);
        insert.setParam(QStringLiteral("LOGIN"), QString::fromLatin1(user.login));
        insert.setParam(QStringLiteral("SENHA"),
                        storedForm(QString::fromLatin1(user.password), user.code));
        // Full access decides three things together: level 1 instead of 2, ACESSOTOTAL, and both
        // sales permissions.
        insert.setParam(QStringLiteral("CODNIVEL"), user.full ? 1 : 2);
        insert.setParam(QStringLiteral("ACESSOTOTAL"),
                        user.full ? QStringLiteral("S") : QStringLiteral("N"));
        insert.setParam(QStringLiteral("LIBERA"),
                        user.full ? QStringLiteral("S") : QStringLiteral("N"));
        insert.execute();
    }
}

/// This computer's row, bound to the owner: the demo starts logged in as a user
/// with an employee, who can bill. NOMEPC keeps the host name's first 30
/// characters, as the program looks it up.
void insertWorkstation(fb::Transaction &transaction)
{
    // The key 1 and the user 1 are literals, so insertUsers has to keep a user with code 1. The
    // host name is the only part that varies between computers.
    fb::execute(transaction,
        QStringLiteral("INSERT INTO CONFESTACAOVELMARO (CODCONFESTACAOVELMARO, CODFILIAL, NOMEPC, "
                       "IP, ONLINE, TIPOPRODUCAO, CODUSUARIO, DESKTOP, INICIACOMWIN, DESLIGAPC, "
                       "SO, USAPROTECAOTELA, TEMPOESPERAPROTECAO, IMPRESSORAFISCAL, "
                       "CLIENTESPORFILIAL, CRPORFILIAL, PRODUTOSPORFILIAL, RELATORIOSPORFILIAL, "
                       "TIPOLOGIN, ENVIAFILAIMPRESSAO, NOCHAT, MOVIMENTACAOPORFILIAL) VALUES "
                       "(1, 1, :NOMEPC, '127.0.0.1', 'S', 'BALCAO', 1, 'S', 'N', 'N', 'Linux', "
                       "'N', 0, 'N', 'N', 'N', 'N', 'N', 'U', 'N', 'S', 'N')"),
        {{QStringLiteral("NOMEPC"), sys::hostName().left(30)}});
    // The row above took its key as a literal, not from the generator, so the generator is moved
    // on by one to match. Firebird generators stand outside transactions: this step stays even if
    // the transaction is rolled back.
    fb::selectValue(transaction,
                    QStringLiteral("SELECT GEN_ID(GEN_CONFESTACAOVELMARO, 1) FROM RDB$DATABASE"));
}

/// A simple product picture: a body in the product's colour on a light floor.
QImage drawProduct(const QColor &colour, int shape)
{
    QImage image(240, 180, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background is filled before anything is painted.
    image.fill(QColor(0xF4, 0xF6, 0xF8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(160), 3));
    painter.setBrush(colour);
    switch (shape) {
    case 0: // printer: body, paper tray and paper
        // The body comes first because the white parts overlap it: the paper ends at y 75, five
        // pixels below the body's top at 70, and the tray starts at 130, above its bottom at 140.
        painter.drawRoundedRect(40, 70, 160, 70, 10, 10);
        painter.setBrush(Qt::white);
        painter.drawRect(75, 30, 90, 45);
        painter.drawRect(70, 130, 100, 25);
        break;
    case 1: { // cable: a curve with two plugs
        QPainterPath path(QPointF(40, 130));
        path.cubicTo(80, 20, 160, 170, 200, 60);
        // With a brush set, drawPath would also fill the area between the curve and the line
        // joining its ends.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 8, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(path);
        painter.setBrush(colour.darker(130));
        painter.setPen(Qt::NoPen);
        // The plugs are painted last so that they cover the curve's ends: (40, 130) lies in the
        // first rectangle and (200, 60) in the second.
        painter.drawRect(25, 125, 30, 22);
        painter.drawRect(188, 40, 26, 26);
        break;
    }
    default: // a board or module
        painter.drawRect(40, 50, 160, 80);
        painter.setBrush(colour.lighter(150));
        // Six chips, at x 55, 80, 105, 130, 155 and 180. The last one ends at 195, inside the
        // board's right edge at 200.
        for (int x = 55; x < 190; x += 25)
            painter.drawRect(x, 65, 15, 50);
        break;
    }
    return image;
}

// Writes the image into a byte array through a QBuffer. The result of save() is not passed on:
// when Qt has no writer for the format the array stays empty, and insertPhotos tests for that. The
// quality of 85 matters mainly for JPEG.
QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 85);
    return bytes;
}

// Draws, encodes and inserts one picture per product listed here. The rows mix PNG and JPEG, so
// the demo holds photos in both formats where Qt can write them.
void insertPhotos(fb::Transaction &transaction)
{
    struct Photo { int product; QColor colour; int shape; const char *format; };
    const Photo photos[] = {
        {1, QColor(0x3A, 0x6E, 0xA5), 0, "PNG"},
        {2, QColor(0x55, 0x55, 0x5A), 0, "JPEG"},
        {3, QColor(0x30, 0x30, 0x30), 1, "PNG"},
        {5, QColor(0x2E, 0x8B, 0x57), 2, "PNG"},
        {12, QColor(0x1E, 0x6F, 0xD9), 1, "JPEG"},
    };
    fb::Statement insert(transaction,
        QStringLiteral("INSERT INTO FOTOPRODUTO (CODPRODUTO, FOTO) VALUES (:CODPRODUTO, :FOTO)"));
    for (const Photo &photo : photos) {
        QByteArray bytes = encode(drawProduct(photo.colour, photo.shape), photo.format);
        // Without this second attempt the row would be inserted with an empty picture.
        if (bytes.isEmpty()) // no JPEG writer in this Qt build
            bytes = encode(drawProduct(photo.colour, photo.shape), "PNG");
        insert.setParam(QStringLiteral("CODPRODUTO"), photo.product);
        insert.setParam(QStringLiteral("FOTO"), bytes);
        insert.execute();
    }
}

/// The shop's emblem for the header of its printed documents: a gear on a
/// rounded blue square.
QImage drawLogo()
{
    QImage image(360, 360, QImage::Format_ARGB32);
    // The corners outside the rounded square keep this transparency, which is why the image has an
    // alpha channel and insertLogo encodes it as PNG, a format that stores alpha.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x4E, 0x79));
    painter.drawRoundedRect(QRectF(10, 10, 340, 340), 60, 60);
    // With the origin at the centre, each rotation turns the next tooth about the middle of the
    // gear; eight turns of 45 degrees make the full 360.
    painter.translate(180, 180);
    painter.setBrush(Qt::white);
    for (int tooth = 0; tooth < 8; ++tooth) {
        painter.drawRoundedRect(QRectF(-22, -128, 44, 60), 8, 8);
        painter.rotate(45);
    }
    // The teeth reach from radius 68 to 128, so this disc of radius 95 hides their inner ends and
    // leaves 33 pixels standing out. The smaller disc then paints the hole over it.
    painter.drawEllipse(QPointF(0, 0), 95, 95);
    painter.setBrush(QColor(0x2E, 0x86, 0xC1));
    painter.drawEllipse(QPointF(0, 0), 45, 45);
    return image;
}

// This is an UPDATE, so the company row with code 1 must already be there; with no such row the
// statement changes nothing.
void insertLogo(fb::Transaction &transaction)
{
    fb::Statement update(transaction,
                         QStringLiteral("UPDATE EMPRESA SET LOGO = :LOGO WHERE CODEMPRESA = 1"));
    update.setParam(QStringLiteral("LOGO"), encode(drawLogo(), "PNG"));
    update.execute();
}

} // namespace

void loadDemoData(fb::Attachment &attachment)
{
    fb::Transaction transaction(attachment);
    transaction.start();
    insertUsers(transaction);
    insertWorkstation(transaction);
    insertPhotos(transaction);
    insertLogo(transaction);
    transaction.commit();
}

} // namespace dbscript
