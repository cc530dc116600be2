#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <span>

/// All that the program does to files. Every function throws a `FileError` when it fails.
namespace files {

/// The path of the entry of this name in the folder, whatever its letter case on disk; the path as given
/// when there is none yet. A name that would lead out of the folder is refused.
QString path_in(const QString& folder, const QString& name);

/// Whether the name is one that every system takes for a single entry of a folder.
bool is_plain_name(QStringView name);

/// The name with "_" for every character that is a path, a pattern or forbidden on some system.
QString plain_name(QString name);

/// The names of the files in the folder, sorted; none when the folder is missing.
QStringList names_in(const QString& folder);

QByteArray read(const QString& path);

/// Whether the file is there and holds exactly these bytes. A file that can't be read holds none.
bool holds(const QString& path, std::span<const QByteArrayView> parts);

enum class Flush {
    to_disk, ///< Survives a power cut once the call has returned.
    no,      ///< For copies and work files, which can be made again.
};

/// Gives the file this content in one step: a reader or a crash finds the old or the new, never a part.
void replace(const QString& path, QByteArrayView content, Flush flush = Flush::to_disk);

/// The same for content in parts, which spares joining them first.
void replace(const QString& path, std::span<const QByteArrayView> parts, Flush flush = Flush::to_disk);

struct Patch {
    qint64 offset = 0;
    QByteArray bytes;
};

/// Overwrites or extends an existing file in place and flushes it to disk.
void patch(const QString& path, std::span<const Patch> patches);

/// Removing a file that is not there is no failure.
void remove(const QString& path);

/// Puts the file in the place of another in one step, replacing it. Without the flush, the move may be lost
/// in a power cut until its folder is flushed.
void move(const QString& from, const QString& to, Flush flush = Flush::to_disk);

/// Makes the moves and new files of the folder survive a power cut.
void flush_folder(const QString& folder);

/// Removes the folder with everything in it. A folder that is not there is no failure.
void remove_folder(const QString& path);

/// Whether the file, when it exists, may be written: it is neither read-only nor locked against changes.
bool can_replace(const QString& path);

/// Removes the drafts that writes of this program left in the folder when they were cut off. In a folder that
/// another run may be writing, only those older than the given seconds.
void remove_drafts(const QString& folder, qint64 older_than_seconds = 0);

/// Whether a new file can be made in the folder. Leaves nothing behind.
bool can_write_in(const QString& folder);

/// Creates the folder and the missing ones above it.
void make_folder(const QString& path);

/// The root of drive C:, or the user's home folder on a system without drives.
QString drive_c();

/// For tests: is called with the path before each single write or removal, and may throw or end the process.
void observe_writes(std::function<void(const QString& path)> observer);

} // namespace files
