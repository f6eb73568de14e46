/*
 * Prepares a per-user Firebird root folder and names it in the FIREBIRD variable, so that embedded
 * engines of several processes work from the same configuration. The folder holds its own
 * firebird.conf, copies of the character-set modules and links to the rest of the installed system
 * root. Preparation runs once per process, at the first forProcess call. A failure there is stored
 * rather than thrown, and surfaces when requireEmbedded is called for a local file.
 */
#include "platform/fb/EngineRoot.h"

#include "platform/fb/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace fb {

namespace {

// Relative to a root folder; a candidate counts as a Firebird installation when this file exists
// in it.
const QString kEngineFile = QStringLiteral("plugins/libEngine12.so");
const QString kConfigFile = QStringLiteral("firebird.conf");

// Reads errno, so call it straight after the failed system call, before anything else can change
// it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

Error rootError(const QString &root, const QString &reason)
{
    return Error(QStringLiteral("Não foi possível preparar a pasta do Firebird embutido %1: %2")
                     .arg(QDir::toNativeSeparators(root), reason));
}

// The same settings must give the same bytes, because writeConfig compares the text to decide
// whether to write.
QByteArray configText(const EngineRoot::Settings &settings)
{
    return QStringLiteral(
               "# Written at every start of the Velmaro programs; edits are replaced.\n"
               "# Every process whose FIREBIRD names this folder shares database files.\n"
               "ServerMode = %1\n"
               "DefaultDbCachePages = %2\n")
        .arg(settings.serverMode)
        .arg(settings.cachePages)
        .toUtf8();
}

void writeConfig(const QString &root, const EngineRoot::Settings &settings)
{
    const QString path = root + QLatin1Char('/') + kConfigFile;
    const QByteArray text = configText(settings);
    QFile current(path);
    // An identical file is left untouched, so a normal start writes nothing.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == text)
        return;
    // QSaveFile writes to a temporary file and renames it on commit, so another process reads
    // either the old text or the complete new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw rootError(root, file.errorString());
}

/// Points root/name at target, replacing whatever link was there in one rename.
void linkEntry(const QString &root, const QString &name, const QString &target)
{
    const QString link = root + QLatin1Char('/') + name;
    const QFileInfo current(link);
    // A link that already points to the target is kept, which makes repeated starts cheap.
    if (current.isSymLink() && current.symLinkTarget() == QFileInfo(target).absoluteFilePath())
        return;
    // The process id keeps programs starting together off each other's temporary link, as in
    // ".plugins.4211". The unlink clears a leftover from an earlier process with the same id,
    // which would make symlink fail.
    const QByteArray temporary = QFile::encodeName(
        QStringLiteral("%1/.%2.%3").arg(root, name).arg(::getpid()));
    ::unlink(temporary.constData());
    if (::symlink(QFile::encodeName(target).constData(), temporary.constData()) != 0
        || ::rename(temporary.constData(), QFile::encodeName(link).constData()) != 0) {
        // Taken before the unlink, which may overwrite errno.
        const QString reason = systemError();
        ::unlink(temporary.constData());
        throw rootError(root, QStringLiteral("%1 (%2)").arg(name, reason));
    }
}

/// Copies a module unless the copy is already of the same size and time;
/// a running engine keeps the old file it mapped, the rename replaces the name.
void copyModule(const QString &root, const QString &source, const QString &copy)
{
    const QFileInfo from(source);
    const QFileInfo to(copy);
    // QFileInfo follows links, so a link to the source would show equal size and time; it is ruled
    // out separately because a real copy is required.
    if (to.exists() && !to.isSymLink() && to.size() == from.size()
        && to.lastModified() == from.lastModified())
        return;
    const QString temporary = QStringLiteral("%1.%2").arg(copy).arg(::getpid());
    // QFile::copy does not overwrite, so a leftover temporary file has to go first.
    QFile::remove(temporary);
    QFile file(temporary);
    // The copy gets the source's modification time before the rename; without it the check above
    // would never match and each start would copy again. The rename comes last, so the final name
    // never shows a half-written module.
    const bool copied = QFile::copy(source, temporary) && file.open(QIODevice::ReadWrite)
                        && file.setFileTime(from.lastModified(), QFileDevice::FileModificationTime)
                        && ::rename(QFile::encodeName(temporary).constData(),
                                    QFile::encodeName(copy).constData()) == 0;
    if (!copied) {
        QFile::remove(temporary);
        throw rootError(root, QStringLiteral("%1 (%2)").arg(source, file.errorString()));
    }
}

/// The character-set modules: the engine names them as root/intl/fbintl and
/// refuses one reached through a symbolic link, so they are copies; the rest
/// of the folder (its configuration) stays linked.
void writeIntl(const QString &root, const QString &systemIntl)
{
    const QString intl = root + QStringLiteral("/intl");
    // A link left here would satisfy mkpath, and the copies would then be written through it into
    // the folder it points to.
    if (QFileInfo(intl).isSymLink())
        QFile::remove(intl);
    if (!QDir().mkpath(intl))
        throw rootError(root, QStringLiteral("a pasta intl não pode ser criada"));
    const QStringList entries = QDir(systemIntl).entryList(QDir::Files | QDir::System);
    for (const QString &entry : entries) {
        const QString source = systemIntl + QLatin1Char('/') + entry;
        if (entry.endsWith(QLatin1String(".so")))
            copyModule(root, source, intl + QLatin1Char('/') + entry);
        else
            linkEntry(intl, entry, source);
    }
}

/// The folder of the client library this process runs, symbolic links resolved.
QString clientLibraryFolder()
{
    // Looks the symbol up among the libraries already loaded and asks which file it came from. An
    // empty result means that the library's place is unknown, and only the fixed candidate is then
    // tried.
    void *symbol = ::dlsym(RTLD_DEFAULT, "fb_get_master_interface");
    Dl_info info = {};
    if (!symbol || ::dladdr(symbol, &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath()).path();
}

} // namespace

QString EngineRoot::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/velmaro/firebird");
}

QStringList EngineRoot::systemCandidates()
{
    QStringList candidates;
    const QString library = clientLibraryFolder();
    // Folders near the loaded library come first, since findSystemRoot takes the first match. The
    // parent folder covers a self-contained installation: a library in /opt/firebird/lib leads to
    // /opt/firebird.
    if (!library.isEmpty()) {
        candidates << library + QStringLiteral("/firebird/3.0")
                   << library + QStringLiteral("/firebird")
                   << QDir::cleanPath(library + QStringLiteral("/.."));
    }
    candidates << QStringLiteral("/opt/firebird");
    return candidates;
}

QString EngineRoot::findSystemRoot(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        if (QFileInfo::exists(candidate + QLatin1Char('/') + kEngineFile))
            return candidate;
    }
    // The error lists each full path that was tried.
    QStringList looked;
    for (const QString &candidate : candidates)
        looked << QDir::toNativeSeparators(candidate + QLatin1Char('/') + kEngineFile);
    throw Error(QStringLiteral(
                    "O motor embutido do Firebird 3 não foi encontrado (procurado em %1). "
                    "Instale o pacote firebird3.0-server-core.")
                    .arg(looked.join(QStringLiteral(", "))));
}

// Safe to repeat on an existing folder: unchanged entries are skipped and others replaced one by
// one. Entries that have disappeared from the system root are not removed.
void EngineRoot::write(const QString &root, const QString &systemRoot, const Settings &settings)
{
    if (!QDir().mkpath(root))
        throw rootError(root, QStringLiteral("a pasta não pode ser criada"));
    writeConfig(root, settings);
    const QStringList entries = QDir(systemRoot).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    for (const QString &entry : entries) {
        const QString source = systemRoot + QLatin1Char('/') + entry;
        if (entry == QLatin1String("intl"))
            writeIntl(root, source);
        else if (entry != kConfigFile)
            linkEntry(root, entry, source);
    }
}

const EngineRoot &EngineRoot::forProcess()
{
    // A function-local static is initialised once, even when several threads arrive together, so
    // later calls get the first outcome, including a failure.
    static const EngineRoot root = prepare();
    return root;
}

EngineRoot EngineRoot::prepare()
{
    EngineRoot root;
    const QString given = qEnvironmentVariable("FIREBIRD");
    // A folder chosen from outside is taken as it is: nothing is written to it, and with no
    // problem recorded requireEmbedded lets local files through.
    if (!given.isEmpty()) {
        root.m_path = given;
        return root;
    }
    try {
        const QString path = defaultPath();
        write(path, findSystemRoot(systemCandidates()), sharedSettings());
        // Set only after the folder is complete, so a failed preparation leaves the variable
        // unset.
        qputenv("FIREBIRD", QFile::encodeName(path));
        root.m_path = path;
    } catch (const Error &error) {
        // Without the shared root a local file would be opened exclusively:
        // refuse local files then, and leave the server path working.
        root.m_problem = error.message();
    }
    return root;
}

void EngineRoot::requireEmbedded() const
{
    // The stored message is thrown on each call; preparation is not tried again in this process.
    if (!m_problem.isEmpty())
        throw Error(m_problem);
}

} // namespace fb
