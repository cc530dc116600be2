/*
 * Reads, replaces, patches, moves and removes files, and turns errors of the system into German
 * failures. Whole contents go into a draft beside the target that is then renamed over it, with or
 * without waiting for the disk, while patches change the file in place. The changes to files that
 * callers ask for first pass their path to one shared observer, which can stop them by throwing
 * before anything is touched.
 */
#include "platform_adapters/files.h"

#include "platform_adapters/failure.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace files {
namespace {

std::function<void(const QString&)> write_observer;

void before_write(const QString& path)
{
    if (write_observer)
        write_observer(path);
}

[[noreturn]] void fail_to_write(const QString& path)
{
    throw FileError(
        path, "kann nicht geschrieben werden",
        "Ist sie in einem anderen Programm geöffnet, schreibgeschützt oder der Datenträger voll ?");
}

bool is_forbidden_in_names(QChar character)
{
    return character.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(character);
}

// Two steps: `flush` hands Qt's buffer to the system, and the second call makes the system put it
// on the disk.
bool flush_to_disk(QFileDevice& file)
{
#ifdef Q_OS_WIN
    return file.flush() && _commit(file.handle()) == 0;
#else
    return file.flush() && fsync(file.handle()) == 0;
#endif
}

/// A rename is on disk only once its folder is. Windows logs it by itself.
void flush_folder_of([[maybe_unused]] const QString& path)
{
#ifndef Q_OS_WIN
    // Opening the parent folder may fail without consequence for the caller, since the rename
    // itself has already happened.
    if (const int folder = open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY);
        folder >= 0) {
        fsync(folder);
        close(folder);
    }
#endif
}

bool write_parts(QFileDevice& file, std::span<const QByteArrayView> parts)
{
    // A full disk shows as a short count or -1, and the first such part ends the writing.
    return std::ranges::all_of(
        parts, [&](QByteArrayView part) { return file.write(part.data(), part.size()) == part.size(); });
}

bool replace_and_flush(const QString& path, std::span<const QByteArrayView> parts)
{
    // `commit` overlooks a failure of its own flush: on a full disk it would put an empty file in place.
    QSaveFile file(path);
    // The order matters: the content must be on disk before `commit` renames the draft. When an
    // earlier step fails, the QSaveFile is destroyed uncommitted, which discards the draft and
    // leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly) || !write_parts(file, parts) || !flush_to_disk(file) ||
        !file.commit())
        return false;
    flush_folder_of(path);
    return true;
}

/// Creates a draft under a name of its own in that folder, since another program may be writing into the
/// same folder, such as that of the display. Not a QTemporaryFile: that keeps its handle open until it is
/// destroyed, and Windows renames no open file.
bool open_draft(QFile& draft, const QString& folder)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const quint32 name = QRandomGenerator::global()->generate();
        // Eight hex digits with leading zeros, so 0x1a2b gives "~neu_00001a2b.tmp".
        // `remove_drafts` looks for this very form; change both together.
        draft.setFileName(folder + QString("/~neu_%1.tmp").arg(name, 8, 16, QChar('0')));
        // `NewOnly` refuses a name already taken. Unbuffered, a failed write shows in
        // `write_parts` and not just in `close`, whose outcome nobody looks at.
        if (draft.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        // Only a name that is taken is worth another try. If no such file exists, the folder is
        // missing or can't be written, and a new name wouldn't help.
        if (!draft.exists())
            return false;
    }
    return false;
}

/// QSaveFile always waits for the disk, which the many copies of one action must not.
bool replace_without_flush(const QString& path, std::span<const QByteArrayView> parts)
{
    QFile draft;
    if (!open_draft(draft, QFileInfo(path).path()))
        return false;
    const bool written = write_parts(draft, parts);
    draft.close();

    std::error_code error;
    // Unlike `QFile::rename`, this replaces an existing target.
    if (written)
        std::filesystem::rename(draft.filesystemFileName(), QFile(path).filesystemFileName(), error);
    if (written && !error)
        return true;
    draft.remove();
    return false;
}

} // namespace

// The direct look-up comes first, and the folder is only searched when it finds nothing. With
// "Kunden.DBF" on a case-sensitive disk, asking for "kunden.dbf" gives the path of "Kunden.DBF".
QString path_in(const QString& folder, const QString& name)
{
    if (!is_plain_name(name))
        throw Failure("'" + name + "' ist kein gültiger Dateiname !");

    QString path = QDir(folder).filePath(name);
    if (QFileInfo::exists(path))
        return path;
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden); entries.hasNext();) {
        entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entries.filePath();
    }
    return path;
}

bool is_plain_name(QStringView name)
{
    // Also true for an empty name, which is thereby refused along with "." and "..".
    const bool only_dots = std::ranges::all_of(name, [](QChar c) { return c == u'.' || c == u' '; });
    return !only_dots && std::ranges::none_of(name, is_forbidden_in_names);
}

// One character for one, so "3/4?" becomes "3_4_" and the length stays.
QString plain_name(QString name)
{
    std::ranges::replace_if(name, is_forbidden_in_names, QChar(u'_'));
    return name;
}

QStringList names_in(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileError(path, file.exists() ? "kann nicht gelesen werden" : "fehlt");
    QByteArray content = file.readAll();
    // `readAll` gives back what it got before an error, so without this check a part would pass
    // for the whole file.
    if (file.error() != QFile::NoError)
        throw FileError(path, "kann nicht gelesen werden");
    return content;
}

bool holds(const QString& path, std::span<const QByteArrayView> parts)
{
    qint64 length = 0;
    for (const QByteArrayView part : parts)
        length += part.size();
    QFile file(path);
    // Comparing the sizes first spares reading a file that can't match.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.size() != length)
        return false;
    const QByteArray content = file.readAll();
    QByteArrayView rest = content;
    // Each part is cut off the front once it matches: with the parts "ab" and "c", "abc" shrinks
    // to "c" and then to nothing.
    for (const QByteArrayView part : parts) {
        if (!rest.startsWith(part))
            return false;
        rest = rest.sliced(part.size());
    }
    return rest.isEmpty();
}

void replace(const QString& path, QByteArrayView content, Flush flush)
{
    replace(path, std::span(&content, 1), flush);
}

void replace(const QString& path, std::span<const QByteArrayView> parts, Flush flush)
{
    before_write(path);
    if (!(flush == Flush::to_disk ? replace_and_flush(path, parts) : replace_without_flush(path, parts)))
        fail_to_write(path);
}

// The patches are written in the given order, so a later one wins where two overlap, and one flush
// at the end covers them all. This is not one step: after a failure, the patches already written
// stay in the file. A missing file is a failure and isn't created.
void patch(const QString& path, std::span<const Patch> patches)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        fail_to_write(path);
    for (const auto& [offset, bytes] : patches) {
        before_write(path);
        if (!file.seek(offset) || file.write(bytes) != bytes.size())
            fail_to_write(path);
    }
    if (!flush_to_disk(file))
        fail_to_write(path);
}

void remove(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    before_write(path);
    if (!QFile::remove(path))
        throw FileError(path, "kann nicht gelöscht werden", "Ist sie in einem anderen Programm geöffnet ?");
}

void move(const QString& from, const QString& to, Flush flush)
{
    before_write(to);
    std::error_code error;
    std::filesystem::rename(QFile(from).filesystemFileName(), QFile(to).filesystemFileName(), error);
    if (error)
        fail_to_write(to);
    if (flush == Flush::to_disk)
        flush_folder_of(to);
}

void flush_folder(const QString& folder)
{
    // `flush_folder_of` takes the parent of its path, so "/data/t" is passed as "/data/t/." to
    // reach the folder itself.
    flush_folder_of(QDir(folder).filePath("."));
}

void remove_folder(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return;
    before_write(path);
    if (!QDir(path).removeRecursively())
        throw FileError(path, "kann nicht gelöscht werden",
                        "Ist eine Datei darin in einem anderen Programm geöffnet ?");
}

bool can_replace(const QString& path)
{
    QFile file(path);
    // Opening for writing is the test; it changes nothing, and the file is closed again on return.
    return !file.exists() || file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

void remove_drafts(const QString& folder, qint64 older_than_seconds)
{
    // Ours, those of QSaveFile next to a table, and the probe of `can_write_in`.
    static const QRegularExpression draft(
        R"(^(~neu_[0-9a-f]{8}\.tmp|~probe_\w{6}\.tmp|.+\.(dbf|cdx|fpt|ndx|txt)\.\w{6})$)",
        QRegularExpression::CaseInsensitiveOption);
    // With 0 seconds, every draft last changed up to now is stale; with 3600, only those untouched
    // for an hour.
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-older_than_seconds);
    for (const QString& name : names_in(folder)) {
        const QFileInfo file(QDir(folder).filePath(name));
        // "kunden.dbf.Xa3k9Q" matches, "kunden.dbf" doesn't.
        if (draft.match(name).hasMatch() && file.lastModified().toUTC() <= stale)
            remove(file.filePath());
    }
}

bool can_write_in(const QString& folder)
{
    try {
        before_write(QDir(folder).filePath("~probe.tmp"));
    } catch (const Failure&) {
        return false;
    }
    // Creating a real file lets the system itself decide; the QTemporaryFile deletes it when it
    // goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath("~probe_XXXXXX.tmp"));
    return probe.open();
}

void make_folder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw Failure("Das Verzeichnis '" + QDir::toNativeSeparators(path) +
                      "' kann nicht angelegt werden !");
}

QString drive_c()
{
#ifdef Q_OS_WIN
    if (QFileInfo::exists("C:/"))
        return "C:/";
#endif
    return QDir::homePath();
}

void observe_writes(std::function<void(const QString&)> observer)
{
    // An empty function ends the observing.
    write_observer = std::move(observer);
}

} // namespace files
