/*
 * Opens, creates and closes database connections through the Firebird client interface. Both
 * connect and create pick the provider from the path, pack the parameters into a Dpb and hand the
 * resulting interface to an Attachment, which owns it from then on. A null m_attachment means
 * closed, and disconnect and dropDatabase both end in that state.
 */
#include "platform/fb/Attachment.h"

#include "platform/fb/EngineRoot.h"
#include "platform/fb/Status.h"
#include "platform/fb/Transaction.h"

#include <ibase.h>

#include <QRegularExpression>

namespace fb {

namespace {

// Owns the builder of the parameter block for one attach or create call. Values common to both
// calls are added in the constructor; create adds its own afterwards.
struct Dpb
{
    Firebird::IXpbBuilder *builder;

    explicit Dpb(const ConnectParams &params)
        : builder(checked([](auto *s) {
              return util()->getXpbBuilder(s, Firebird::IXpbBuilder::DPB, nullptr, 0);
          }))
    {
        addString(isc_dpb_user_name, params.user);
        addString(isc_dpb_password, params.password);
        addString(isc_dpb_lc_ctype, params.charset);
        // Choose the engine explicitly: a plain path must never wander to a server,
        // and a server path must never be opened as a local file.
        addString(isc_dpb_config, isServerPath(params.database)
                                      ? QStringLiteral("Providers=Remote")
                                      : QStringLiteral("Providers=Engine12"));
        if (params.cachePages > 0)
            addInt(isc_dpb_num_buffers, params.cachePages);
        // Tests whether a value was given, not the value itself: a given false is written as 0,
        // while an unset option adds no tag and leaves the file's setting alone.
        if (params.forcedWrites)
            addInt(isc_dpb_force_write, *params.forcedWrites ? 1 : 0);
    }
    ~Dpb() { builder->dispose(); }

    void addString(unsigned char tag, const QString &value)
    {
        const QByteArray bytes = value.toUtf8();
        checked([&](auto *s) { builder->insertString(s, tag, bytes.constData()); });
    }
    void addInt(unsigned char tag, int value)
    {
        checked([&](auto *s) { builder->insertInt(s, tag, value); });
    }
    unsigned length() { return checked([&](auto *s) { return builder->getBufferLength(s); }); }
    // The bytes belong to the builder, so the Dpb has to outlive the call that reads them.
    const unsigned char *buffer() { return checked([&](auto *s) { return builder->getBuffer(s); }); }
};

// One provider is fetched on first use and kept for the whole process.
Firebird::IProvider *dispatcher()
{
    static Firebird::IProvider *const provider = master()->getDispatcher();
    return provider;
}

/// A local file needs the shared engine root; a server path does not.
Firebird::IProvider *dispatcherFor(const QString &database)
{
    Firebird::IProvider *const provider = dispatcher();
    // Throws before any attach is tried when the engine root could not be prepared.
    if (!isServerPath(database))
        EngineRoot::forProcess().requireEmbedded();
    return provider;
}

} // namespace

bool isServerPath(const QString &database)
{
    // Two or more characters without colon or slash, an optional /port, then a colon:
    // "srv:/d/a.fdb" and "srv/3050:/d/a.fdb" match, while "C:\a.fdb" has too short a prefix and
    // "/d/a.fdb" starts with a slash.
    static const QRegularExpression remote(QStringLiteral("^[^:/\\\\]{2,}(/[0-9A-Za-z]+)?:"));
    return remote.match(database).hasMatch() || database.startsWith(QLatin1String("inet://"));
}

Attachment::Attachment(Firebird::IAttachment *attachment, const QString &database)
    : m_attachment(attachment)
    , m_database(database)
{}

Attachment::~Attachment()
{
    if (m_attachment) {
        // An exception must not leave a destructor, so a failed detach ends here with the handle
        // released.
        try {
            disconnect();
        } catch (...) {
            // A broken connection cannot be closed cleanly; drop the handle.
            m_attachment->release();
            m_attachment = nullptr;
        }
    }
}

std::unique_ptr<Attachment> Attachment::connect(const ConnectParams &params)
{
    Firebird::IProvider *const provider = dispatcherFor(params.database);
    Dpb dpb(params);
    const QByteArray path = params.database.toUtf8();
    auto *attachment = checked([&](auto *s) {
        return provider->attachDatabase(s, path.constData(), dpb.length(), dpb.buffer());
    });
    return std::unique_ptr<Attachment>(new Attachment(attachment, params.database));
}

std::unique_ptr<Attachment> Attachment::create(const ConnectParams &params, int pageSize)
{
    Firebird::IProvider *const provider = dispatcherFor(params.database);
    Dpb dpb(params);
    dpb.addInt(isc_dpb_page_size, pageSize);
    dpb.addInt(isc_dpb_sql_dialect, 3);
    // The constructor's lc_ctype covers only this connection; this tag sets the default character
    // set stored in the new database.
    dpb.addString(isc_dpb_set_db_charset, params.charset);
    const QByteArray path = params.database.toUtf8();
    auto *attachment = checked([&](auto *s) {
        return provider->createDatabase(s, path.constData(), dpb.length(), dpb.buffer());
    });
    return std::unique_ptr<Attachment>(new Attachment(attachment, params.database));
}

bool Attachment::isConnected() const
{
    return m_attachment != nullptr;
}

void Attachment::disconnect()
{
    if (!m_attachment)
        return;
    // A successful detach also frees the interface, so the pointer is cleared without release().
    // When detach throws, the pointer stays set and the destructor can still release it.
    checked([&](auto *s) { m_attachment->detach(s); });
    m_attachment = nullptr;
}

void Attachment::dropDatabase()
{
    if (!m_attachment)
        return;
    // As with detach, the handle is given up only on success; a failed drop leaves the attachment
    // connected.
    checked([&](auto *s) { m_attachment->dropDatabase(s); });
    m_attachment = nullptr;
}

void Attachment::cancelRunningStatement()
{
    if (!m_attachment)
        return;
    checked([&](auto *s) { m_attachment->cancelOperation(s, fb_cancel_raise); });
}

// The attachment must be connected, as there is no null check here. Nothing is committed: the
// effect stays part of the caller's transaction.
void Attachment::executeImmediate(Transaction &transaction, const QString &sql)
{
    transaction.ensureStarted();
    const QByteArray text = sql.toUtf8();
    checked([&](auto *s) {
        // Length 0 tells the engine that the text is null-terminated; the 3 is the SQL dialect.
        m_attachment->execute(s, transaction.raw(), 0, text.constData(), 3,
                              nullptr, nullptr, nullptr, nullptr);
    });
}

} // namespace fb
